#pragma once

#include <cstdint>

#include "toolkit/graphics/Bitmap.h"
#include "tools/mediagen/core/Canvas.h"

namespace mediagen {

struct FinishStyle {
    std::uint64_t seed = 1;
    double grain = 0.010;     // deviation of the film grain, in full-scale units
    double vignette = 0.22;   // darkening at the corners
    double contrast = 1.0;    // S-curve strength around mid grey
};

// Turns a rendered canvas into a photograph: highlights rolled off like film,
// a gentle vignette and fine luminance grain, then rounded to 8 bits.
gfx::Bitmap finish(const Canvas& canvas, const FinishStyle& style);

}  // namespace mediagen
