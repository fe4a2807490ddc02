#include "toolkit/win32/AnsiPath.h"

#include <windows.h>

#include "toolkit/text/AnsiSpelling.h"
#include "toolkit/win32/WideText.h"

namespace win {

namespace {

std::optional<std::string> shortSpelling(const std::wstring& path) {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetShortPathNameW(path.c_str(), buffer, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH) return std::nullopt;
    return exactAnsiFromWide(std::wstring(buffer, length));
}

}  // namespace

std::optional<std::string> usableAnsiPath(const std::wstring& path, std::size_t room) {
    const std::optional<std::string> own = exactAnsiFromWide(path);
    // The disk is asked only when the path's own spelling will not do.
    if (const auto usable = usableSpelling(own, std::nullopt, room)) return usable;
    return usableSpelling(own, shortSpelling(path), room);
}

}  // namespace win
