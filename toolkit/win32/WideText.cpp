#include "toolkit/win32/WideText.h"

#include <windows.h>

#include "toolkit/text/Utf8.h"

namespace win {

// wchar_t is Windows's UTF-16 unit.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring wideFromUtf8(const std::string& text) {
    const std::u16string utf16 = utf16FromUtf8(text);
    return std::wstring(utf16.begin(), utf16.end());
}

std::string utf8FromWide(const std::wstring& text) {
    return utf8FromUtf16(std::u16string(text.begin(), text.end()));
}

std::wstring wideFromAnsi(const std::string& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string utf8FromAnsi(const std::string& text) { return utf8FromWide(wideFromAnsi(text)); }

namespace {

// The code page's spelling; `lost` tells whether a letter had none.
std::string ansiFromWide(const std::wstring& wide, BOOL& lost) {
    lost = FALSE;
    if (wide.empty()) return {};
    // Where the ANSI code page is UTF-8 it has every letter, and Windows
    // refuses to be asked about lost ones.
    const bool everyLetter = GetACP() == CP_UTF8;
    const DWORD flags = everyLetter ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL* const asked = everyLetter ? nullptr : &lost;
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, nullptr, asked);
    if (length <= 0) {
        lost = TRUE;
        return {};
    }
    std::string ansi(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, flags, wide.data(), size, ansi.data(), length, nullptr, asked);
    return ansi;
}

}  // namespace

std::string ansiFromUtf8(const std::string& text) {
    BOOL lost = FALSE;
    return ansiFromWide(wideFromUtf8(text), lost);
}

std::optional<std::string> exactAnsiFromWide(const std::wstring& text) {
    BOOL lost = FALSE;
    std::string ansi = ansiFromWide(text, lost);
    // Some code pages map a letter to another one without saying so: the
    // spelling is exact only when it reads back as the text itself.
    if (lost || wideFromAnsi(ansi) != text) return std::nullopt;
    return ansi;
}

}  // namespace win
