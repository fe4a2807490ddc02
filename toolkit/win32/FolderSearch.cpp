#include "toolkit/win32/FolderSearch.h"

#include <windows.h>

#include "toolkit/win32/Handles.h"
#include "toolkit/win32/WideText.h"

namespace win {

std::vector<std::string> findFileNames(const std::string& searchPath, std::size_t maxNames) {
    std::vector<std::string> names;
    if (maxNames == 0) return names;
    WIN32_FIND_DATAW entry = {};
    const UniqueFind search(FindFirstFileW(wideFromUtf8(searchPath).c_str(), &entry));
    if (!search) return names;
    do {
        names.push_back(utf8FromWide(entry.cFileName));
    } while (names.size() < maxNames && FindNextFileW(search.get(), &entry));
    return names;
}

}  // namespace win
