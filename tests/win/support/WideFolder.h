#pragma once

#include <string>
#include <vector>

namespace bench {

// A folder of the test named in any letters and of any length (up to what
// Windows takes), made with every level it lacks and removed with everything
// in it when the object goes. Its paths are wide, with a final backslash.
class WideFolder {
public:
    explicit WideFolder(const std::wstring& path);
    WideFolder(const WideFolder&) = delete;
    WideFolder& operator=(const WideFolder&) = delete;
    ~WideFolder();

    const std::wstring& path() const { return path_; }
    std::wstring file(const std::wstring& name) const { return path_ + name; }
    // The path in UTF-8, as the environment and the settings of the
    // programs under test take it.
    std::string utf8() const;
    // Its short (8.3) name as the ANSI functions spell it; empty if none.
    std::string shortAnsiName() const;
    // Whether the ANSI functions lose letters of its own name.
    bool ansiNameLosesLetters() const;
    // Copies a committed file of the source tree into it.
    bool copyIn(const std::string& relativeSource, const std::wstring& name) const;

private:
    std::wstring path_;
    // The first level this object made: removed with all below it.
    std::wstring made_;
};

// Paths that may be longer than the ANSI limit: every wide file function
// takes them in this form.
std::wstring extendedPath(const std::wstring& path);
// The names of the files directly in a folder (with a final backslash).
std::vector<std::wstring> filesIn(const std::wstring& folder);
// Removes a folder (with a final backslash) and everything in it,
// read-only files included.
void removeTree(const std::wstring& folder);

}  // namespace bench
