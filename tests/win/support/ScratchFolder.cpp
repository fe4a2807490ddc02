#include "tests/win/support/ScratchFolder.h"

#include <windows.h>

#include "tests/win/support/TempFolder.h"

namespace bench {

namespace {

void removeTree(const std::string& folder) {
    for (const std::string& name : foldersIn(folder)) {
        const std::string path = folder + name;
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        removeTree(path + "\\");
    }
    for (const std::string& name : filesIn(folder)) {
        const std::string path = folder + name;
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
    }
    RemoveDirectoryA(folder.c_str());
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& name)
    : path_(tempFolder() + "qvbench-" + name + "\\") {
    removeTree(path_);
    CreateDirectoryA(path_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { removeTree(path_); }

std::string sourceFile(const std::string& relativePath) {
    // The source tree is reached through Wine's drive for the Unix root.
    return std::string("Z:") + QV_SOURCE_DIR + "/" + relativePath;
}

}  // namespace bench
