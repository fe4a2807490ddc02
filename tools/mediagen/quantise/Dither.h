#pragma once

#include <vector>

#include "toolkit/graphics/Bitmap.h"
#include "tools/mediagen/core/IndexedImage.h"

namespace mediagen {

// Maps a picture onto a palette with Floyd-Steinberg error diffusion in
// serpentine order. `strength` scales the diffused error (1 = full).
IndexedImage floydSteinberg(const gfx::Bitmap& picture, const std::vector<gfx::Pixel>& palette,
                            double strength = 1.0);

// Median-cut palette of up to 256 colours plus error diffusion.
IndexedImage quantise256(const gfx::Bitmap& picture);

// Adds a 4x4 ordered threshold below one step of a 5-bit channel, so that
// dropping the low 3 bits afterwards rounds instead of banding.
gfx::Bitmap orderedDitherTo555(const gfx::Bitmap& picture);

}  // namespace mediagen
