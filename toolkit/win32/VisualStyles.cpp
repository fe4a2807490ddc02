#include "toolkit/win32/VisualStyles.h"

#include "toolkit/win32/SystemLibrary.h"

namespace win {

namespace {

using Theme = HANDLE;
using OpenThemeData = Theme(WINAPI*)(HWND, LPCWSTR);
using CloseThemeData = HRESULT(WINAPI*)(Theme);
using DrawThemeBackground = HRESULT(WINAPI*)(Theme, HDC, int, int, const RECT*, const RECT*);

struct ThemeLibrary {
    SystemLibrary library{"uxtheme.dll"};
    OpenThemeData open = library.function<OpenThemeData>("OpenThemeData");
    CloseThemeData close = library.function<CloseThemeData>("CloseThemeData");
    DrawThemeBackground draw = library.function<DrawThemeBackground>("DrawThemeBackground");

    bool usable() const { return open && close && draw; }
};

const ThemeLibrary& themeLibrary() {
    static const ThemeLibrary library;
    return library;
}

}  // namespace

bool drawThemedPart(HWND window, const wchar_t* themeClass, int part, int state, HDC dc,
                    const RECT& area) {
    const ThemeLibrary& uxtheme = themeLibrary();
    if (!uxtheme.usable()) return false;
    // Opened for each drawing: a style switched meanwhile is simply followed.
    const Theme theme = uxtheme.open(window, themeClass);
    if (!theme) return false;
    const bool drawn = SUCCEEDED(uxtheme.draw(theme, dc, part, state, &area, nullptr));
    uxtheme.close(theme);
    return drawn;
}

}  // namespace win
