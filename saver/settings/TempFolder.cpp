#include "saver/settings/TempFolder.h"

#include <windows.h>

#include "saver/settings/Backslash.h"

namespace {

constexpr DWORD kBufferLength = 261;
constexpr char kFallbackFolder[] = "c:\\";

std::wstring wideFromAnsi(const std::string& text) {
    const int length =
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// The ANSI form of a path, or nothing when a letter of it has none: a
// stand-in such as '?' would name another file, or none.
std::string ansiFromWide(const std::wstring& wide) {
    BOOL lost = FALSE;
    const int length =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                            static_cast<int>(wide.size()), nullptr, 0, nullptr, &lost);
    if (length <= 0 || lost) return {};
    std::string ansi(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                        ansi.data(), length, nullptr, &lost);
    return lost || wideFromAnsi(ansi) != wide ? std::string() : ansi;
}

std::wstring wideTemporaryFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    return length == 0 || length > MAX_PATH ? std::wstring() : std::wstring(buffer, length);
}

// The folder's short (8.3) name, which is plain ASCII where the volume keeps
// such names; nothing where it keeps none.
std::string shortAnsiName(const std::wstring& folder) {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetShortPathNameW(folder.c_str(), buffer, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH) return {};
    return ansiFromWide(std::wstring(buffer, length));
}

// A user's name in letters outside the ANSI code page puts them in the
// folder's path too, where the ANSI functions give '?' for each: such a
// path names no folder, and every copy into it would fail. Its short name
// names the same folder in letters they keep.
std::string usableForm(const std::string& ansiFolder) {
    const std::wstring folder = wideTemporaryFolder();
    if (folder.empty() || wideFromAnsi(ansiFolder) == folder) return ansiFolder;
    const std::string shortName = shortAnsiName(folder);
    // Without one, the copies fail as in any other unusable folder.
    return shortName.empty() ? ansiFolder : shortName;
}

}  // namespace

std::string temporaryFolder() {
    char buffer[kBufferLength] = {};
    const DWORD length = GetTempPathA(kBufferLength, buffer);
    // A longer path does not fit the buffer; treat it as no answer, not a truncated one.
    if (length == 0 || length >= kBufferLength) return kFallbackFolder;
    return withTrailingBackslash(usableForm(std::string(buffer, length)));
}
