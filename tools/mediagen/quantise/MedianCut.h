#pragma once

#include <vector>

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

// A palette of at most maxColours for the given pixels: the colour cube is
// split at the median of its widest, most populated box until there are
// enough boxes; each box gives its mean colour.
std::vector<gfx::Pixel> medianCutPalette(const std::vector<gfx::Pixel>& pixels, int maxColours);

}  // namespace mediagen
