#include "toolkit/win32/BitmapDrawing.h"

namespace win {

void drawBitmapPart(HDC target, const gfx::Bitmap& bitmap, const gfx::Rect& part, int x, int y) {
    const gfx::Rect r = part.normalized().intersected(bitmap.bounds());
    if (r.empty()) return;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitmap.width();
    // Only the rows of the part are handed over, top row first.
    info.bmiHeader.biHeight = -r.height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(target, x + (r.left - part.normalized().left),
                      y + (r.top - part.normalized().top), r.width(), r.height(), r.left, 0, 0,
                      r.height(), bitmap.row(r.top), &info, DIB_RGB_COLORS);
}

void drawBitmap(HDC target, const gfx::Bitmap& bitmap, int x, int y) {
    drawBitmapPart(target, bitmap, bitmap.bounds(), x, y);
}

}  // namespace win
