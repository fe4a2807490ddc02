#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/win/support/WindowProbe.h"
#include "toolkit/graphics/Rect.h"

namespace bench {

// The direct children of a window, in z-order (the order they were made in).
std::vector<WindowInfo> childrenOf(HWND parent);
// The first descendant with this window text, or null.
HWND descendantWithText(HWND root, const std::string& text);
// The first descendant of the class whose rectangle, relative to its
// parent's client area, is exactly this one (left, top, right, bottom).
HWND descendantAt(HWND root, const std::string& className, const gfx::Rect& place);
// A window's rectangle relative to its parent's client area.
gfx::Rect placeInParent(HWND window);
// A window's client area on the screen.
gfx::Rect clientOnScreen(HWND window);

// A real left click (or double-click) at a point of a window's client area.
void clickAt(HWND window, int x, int y);
void doubleClickAt(HWND window, int x, int y);
// A real left click in the middle of a window.
void clickMiddleOf(HWND window);

}  // namespace bench
