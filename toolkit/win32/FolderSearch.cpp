#include "toolkit/win32/FolderSearch.h"

#include <windows.h>

#include "toolkit/win32/Handles.h"

namespace win {

std::vector<std::string> findFileNames(const std::string& searchPath, std::size_t maxNames) {
    std::vector<std::string> names;
    if (maxNames == 0) return names;
    WIN32_FIND_DATAA entry = {};
    const UniqueFind search(FindFirstFileA(searchPath.c_str(), &entry));
    if (!search) return names;
    do {
        names.emplace_back(entry.cFileName);
    } while (names.size() < maxNames && FindNextFileA(search.get(), &entry));
    return names;
}

}  // namespace win
