#include "toolkit/win32/controls/FolderPaths.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

#include "toolkit/win32/Handles.h"
#include "toolkit/win32/WideText.h"

namespace win {

namespace {

std::wstring withBackslash(std::wstring folder) {
    if (folder.empty() || folder.back() != L'\\') folder += L'\\';
    return folder;
}

std::wstring fullPathOf(const std::wstring& path) {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, buffer, nullptr);
    if (length == 0 || length >= MAX_PATH) return {};
    return buffer;
}

bool isDriveRoot(const std::wstring& path) {
    return path.size() >= 3 &&
           ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z')) &&
           path[1] == L':' && path[2] == L'\\';
}

bool isFolder(const std::wstring& path) {
    const DWORD attributes =
        path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The message names the folder in the code page of the error box.
std::runtime_error folderError(const std::string& path, const char* what) {
    return std::runtime_error("The folder \"" + ansiFromUtf8(path) + "\" " + what);
}

}  // namespace

std::string FolderPath::text() const {
    std::string path = root;
    for (std::size_t i = 0; i < names.size(); ++i) path += (i ? "\\" : "") + names[i];
    return path;
}

bool folderExists(const std::string& path) { return isFolder(wideFromUtf8(path)); }

FolderPath existingFolder(const std::string& path) {
    const std::wstring full = fullPathOf(wideFromUtf8(path));
    if (!isFolder(full)) throw folderError(path, "does not exist");
    if (!isDriveRoot(full)) throw folderError(path, "is not on a drive");

    FolderPath folder;
    const auto drive = static_cast<char>(full[0] >= L'a' ? full[0] - L'a' + L'A' : full[0]);
    folder.root = {drive, ':', '\\'};
    std::wstring walked = wideFromUtf8(folder.root);
    std::size_t start = 3;
    while (start < full.size()) {
        std::size_t end = full.find(L'\\', start);
        if (end == std::wstring::npos) end = full.size();
        const std::wstring name = full.substr(start, end - start);
        start = end + 1;
        if (name.empty()) continue;
        // The name as the disk spells it (and its long form).
        WIN32_FIND_DATAW found = {};
        const UniqueFind search(FindFirstFileW((walked + name).c_str(), &found));
        const std::wstring spelt = search ? std::wstring(found.cFileName) : name;
        folder.names.push_back(utf8FromWide(spelt));
        walked += spelt + L"\\";
    }
    return folder;
}

std::vector<std::string> subfoldersOf(const std::string& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found = {};
    const UniqueFind search(
        FindFirstFileW((withBackslash(wideFromUtf8(folder)) + L"*").c_str(), &found));
    if (search) {
        do {
            const std::wstring name = found.cFileName;
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || name == L"." ||
                name == L"..")
                continue;
            if (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) continue;
            names.push_back(name);
        } while (FindNextFileW(search.get(), &found));
    }
    std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return lstrcmpiW(a.c_str(), b.c_str()) < 0;
    });
    std::vector<std::string> texts;
    for (const std::wstring& name : names) texts.push_back(utf8FromWide(name));
    return texts;
}

bool samePath(const std::string& a, const std::string& b) {
    return lstrcmpiW(wideFromUtf8(a).c_str(), wideFromUtf8(b).c_str()) == 0;
}

}  // namespace win
