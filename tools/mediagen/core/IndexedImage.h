#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

// A palette picture: one palette index per pixel, top row first.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<gfx::Pixel> palette;
    std::vector<std::uint8_t> indices;

    std::uint8_t index(int x, int y) const {
        return indices[static_cast<std::size_t>(y) * width + x];
    }
};

}  // namespace mediagen
