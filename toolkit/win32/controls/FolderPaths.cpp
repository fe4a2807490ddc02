#include "toolkit/win32/controls/FolderPaths.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "toolkit/win32/Handles.h"

namespace win {

namespace {

std::string withBackslash(std::string folder) {
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    return folder;
}

std::string fullPathOf(const std::string& path) {
    char buffer[MAX_PATH] = {};
    const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, buffer, nullptr);
    if (length == 0 || length >= MAX_PATH) return {};
    return buffer;
}

bool isDriveRoot(const std::string& path) {
    return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) &&
           path[1] == ':' && path[2] == '\\';
}

}  // namespace

std::string FolderPath::text() const {
    std::string path = root;
    for (std::size_t i = 0; i < names.size(); ++i) path += (i ? "\\" : "") + names[i];
    return path;
}

FolderPath existingFolder(const std::string& path) {
    const std::string full = fullPathOf(path);
    const DWORD attributes =
        full.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(full.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw std::runtime_error("The folder \"" + path + "\" does not exist");
    if (!isDriveRoot(full))
        throw std::runtime_error("The folder \"" + path + "\" is not on a drive");

    FolderPath folder;
    folder.root = {static_cast<char>(std::toupper(static_cast<unsigned char>(full[0]))), ':', '\\'};
    std::string walked = folder.root;
    std::size_t start = 3;
    while (start < full.size()) {
        std::size_t end = full.find('\\', start);
        if (end == std::string::npos) end = full.size();
        const std::string name = full.substr(start, end - start);
        start = end + 1;
        if (name.empty()) continue;
        // The name as the disk spells it (and its long form).
        WIN32_FIND_DATAA found = {};
        const UniqueFind search(FindFirstFileA((walked + name).c_str(), &found));
        folder.names.push_back(search ? found.cFileName : name);
        walked += folder.names.back() + "\\";
    }
    return folder;
}

std::vector<std::string> subfoldersOf(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found = {};
    const UniqueFind search(FindFirstFileA((withBackslash(folder) + "*").c_str(), &found));
    if (!search) return names;
    do {
        const std::string name = found.cFileName;
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) continue;
        names.push_back(name);
    } while (FindNextFileA(search.get(), &found));
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return lstrcmpiA(a.c_str(), b.c_str()) < 0;
    });
    return names;
}

}  // namespace win
