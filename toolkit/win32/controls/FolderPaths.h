#pragma once

#include <string>
#include <vector>

// Paths here are UTF-8, in every letter the disk's names have
// (toolkit/text/Utf8.h).
namespace win {

// A folder on a drive, as the folder list shows it: "C:\" and the names
// below it, each as the disk spells it.
struct FolderPath {
    std::string root;                // "C:\"
    std::vector<std::string> names;  // from the root down

    // Without a final backslash, except the root alone ("C:\").
    std::string text() const;
};

bool folderExists(const std::string& path);

// The existing folder a path names (relative paths count from the
// process's current folder); throws std::runtime_error when there is none.
FolderPath existingFolder(const std::string& path);

// The visible subfolders of a folder (neither hidden nor system ones),
// sorted without regard to case.
std::vector<std::string> subfoldersOf(const std::string& folder);

// Whether two paths are written alike, case aside.
bool samePath(const std::string& a, const std::string& b);

}  // namespace win
