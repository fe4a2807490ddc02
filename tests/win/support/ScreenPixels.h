#pragma once

#include "toolkit/graphics/Bitmap.h"

namespace bench {

// What the screen shows now, read through GDI like any other program would.
gfx::Bitmap captureScreen();
// What a window's client area shows now (through its own device context).
gfx::Bitmap captureWindow(HWND window);

int screenWidth();
int screenHeight();

}  // namespace bench
