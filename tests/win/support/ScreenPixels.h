#pragma once

#include "toolkit/graphics/Bitmap.h"

namespace bench {

// What the screen shows now, read through GDI like any other program would.
gfx::Bitmap captureScreen();
// The same over every monitor: the whole virtual screen, its top left first.
gfx::Bitmap captureDesktop();
// What the screen shows now where a window's client area lies. (Read from the
// screen, not the window: under Wine a window's own surface misses what
// other programs draw into it.)
gfx::Bitmap captureWindow(HWND window);

// One pixel of the screen.
gfx::Pixel screenPixel(int x, int y);

int screenWidth();
int screenHeight();

}  // namespace bench
