#pragma once

#include <vector>

#include <vips/vips8>

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

// All photographs as numbered prints in rows of five, and below them the
// flag strip's frames, for judging the whole set at a glance.
gfx::Bitmap contactSheet(const std::vector<vips::VImage>& photographs,
                         const gfx::Bitmap& flagStrip);

}  // namespace mediagen
