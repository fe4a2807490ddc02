#include "tests/win/support/ScratchFolder.h"

#include <windows.h>

#include "tests/win/support/TempFolder.h"
#include "tests/win/support/WideFolder.h"
#include "toolkit/win32/WideText.h"

namespace bench {

ScratchFolder::ScratchFolder(const std::string& name)
    : path_(tempFolder() + "qvbench-" + name + "\\") {
    // A test may put names in any letters into it.
    removeTree(win::wideFromAnsi(path_));
    CreateDirectoryA(path_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { removeTree(win::wideFromAnsi(path_)); }

std::string sourceFile(const std::string& relativePath) {
    // The source tree is reached through Wine's drive for the Unix root.
    return std::string("Z:") + QV_SOURCE_DIR + "/" + relativePath;
}

}  // namespace bench
