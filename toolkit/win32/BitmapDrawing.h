#pragma once

#include <windows.h>

#include "toolkit/graphics/Bitmap.h"

namespace win {

// Draws a rectangle of the bitmap unscaled onto a device context, its
// top-left corner at (x, y); whatever falls outside the target is clipped.
void drawBitmap(HDC target, const gfx::Bitmap& bitmap, int x, int y);
void drawBitmapPart(HDC target, const gfx::Bitmap& bitmap, const gfx::Rect& part, int x, int y);

}  // namespace win
