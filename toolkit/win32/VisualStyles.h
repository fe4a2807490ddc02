#pragma once

#include <windows.h>

namespace win {

// The visual styles of Windows XP and later, through uxtheme.dll loaded at
// run time, so the programs still start where it is missing.
// Draws a part of the style's class for the window (as DrawThemeBackground);
// returns false, drawing nothing, when no style is on for the window.
bool drawThemedPart(HWND window, const wchar_t* themeClass, int part, int state, HDC dc,
                    const RECT& area);

}  // namespace win
