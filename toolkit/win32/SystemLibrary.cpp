#include "toolkit/win32/SystemLibrary.h"

namespace win {

std::string systemFolder() {
    char buffer[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryA(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    std::string folder(buffer, length);
    if (folder.back() != '\\') folder += '\\';
    return folder;
}

SystemLibrary::SystemLibrary(const std::string& fileName) {
    const std::string folder = systemFolder();
    if (!folder.empty()) module_.reset(LoadLibraryA((folder + fileName).c_str()));
}

}  // namespace win
