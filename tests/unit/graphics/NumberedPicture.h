#pragma once

#include "toolkit/graphics/Bitmap.h"

// A picture whose every pixel is unique (up to 10,000 pixels wide), so a
// pixel copied from the wrong place shows.
inline gfx::Bitmap numberedPicture(int width, int height) {
    gfx::Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.setPixel(x, y, static_cast<gfx::Pixel>(y * 10000 + x + 1));
    return b;
}
