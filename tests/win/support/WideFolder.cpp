#include "tests/win/support/WideFolder.h"

#include <windows.h>

#include "tests/win/support/ScratchFolder.h"
#include "toolkit/win32/Handles.h"
#include "toolkit/win32/WideText.h"

namespace bench {

namespace {

std::wstring withBackslash(std::wstring path) {
    if (path.empty() || path.back() != L'\\') path += L'\\';
    return path;
}

std::vector<std::wstring> entriesIn(const std::wstring& folder, bool folders) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found = {};
    const win::UniqueFind search(FindFirstFileW(extendedPath(folder + L"*").c_str(), &found));
    if (!search) return names;
    do {
        const std::wstring name = found.cFileName;
        const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (isFolder == folders && name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(search.get(), &found));
    return names;
}

}  // namespace

std::wstring extendedPath(const std::wstring& path) {
    return path.rfind(L"\\\\?\\", 0) == 0 ? path : L"\\\\?\\" + path;
}

std::vector<std::wstring> filesIn(const std::wstring& folder) { return entriesIn(folder, false); }

void removeTree(const std::wstring& folder) {
    for (const std::wstring& name : entriesIn(folder, true)) {
        SetFileAttributesW(extendedPath(folder + name).c_str(), FILE_ATTRIBUTE_NORMAL);
        removeTree(folder + name + L"\\");
    }
    for (const std::wstring& name : entriesIn(folder, false)) {
        const std::wstring path = extendedPath(folder + name);
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    }
    RemoveDirectoryW(extendedPath(folder).c_str());
}

WideFolder::WideFolder(const std::wstring& path) : path_(withBackslash(path)) {
    removeTree(path_);  // a run that was cut short left it behind
    // Every level below the drive's root that is missing, from the top down.
    for (std::size_t end = path_.find(L'\\', 3); end != std::wstring::npos;
         end = path_.find(L'\\', end + 1)) {
        const std::wstring level = path_.substr(0, end);
        if (CreateDirectoryW(extendedPath(level).c_str(), nullptr) && made_.empty())
            made_ = withBackslash(level);
    }
}

WideFolder::~WideFolder() {
    if (!made_.empty()) removeTree(made_);
}

std::string WideFolder::utf8() const { return win::utf8FromWide(path_); }

std::string WideFolder::shortAnsiName() const {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetShortPathNameW(path_.c_str(), buffer, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH) return {};
    return win::exactAnsiFromWide(std::wstring(buffer, length)).value_or("");
}

bool WideFolder::ansiNameLosesLetters() const { return !win::exactAnsiFromWide(path_); }

bool WideFolder::copyIn(const std::string& relativeSource, const std::wstring& name) const {
    return CopyFileW(win::wideFromAnsi(sourceFile(relativeSource)).c_str(),
                     extendedPath(file(name)).c_str(), FALSE) != FALSE;
}

}  // namespace bench
