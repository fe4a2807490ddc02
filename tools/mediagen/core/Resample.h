#pragma once

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

// Reduces a picture to the given size with a box filter: every target pixel
// is the area-weighted mean of the source pixels it covers (fractional edges
// included), computed in integers so the result is exact.
gfx::Bitmap areaResample(const gfx::Bitmap& source, int width, int height);

}  // namespace mediagen
