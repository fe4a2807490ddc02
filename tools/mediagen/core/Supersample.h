#pragma once

#include "toolkit/graphics/Bitmap.h"
#include "tools/mediagen/core/Colour.h"

namespace mediagen {

inline unsigned toChannel(double v) { return static_cast<unsigned>(clamp01(v) * 255.0 + 0.5); }
inline gfx::Pixel toPixel(Rgb c) { return gfx::rgb(toChannel(c.r), toChannel(c.g), toChannel(c.b)); }
inline Rgb fromPixel(gfx::Pixel p) { return hex(p); }

// Antialiased drawing: each pixel is the mean of n x n samples of a colour
// function of the continuous picture plane (pixel (x, y) spans [x, x+1)).
template <typename ColourAt>
gfx::Bitmap supersample(int width, int height, int n, ColourAt colourAt) {
    gfx::Bitmap out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgb sum;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    sum += colourAt(x + (i + 0.5) / n, y + (j + 0.5) / n);
            out.setPixel(x, y, toPixel(sum * (1.0 / (n * n))));
        }
    }
    return out;
}

}  // namespace mediagen
