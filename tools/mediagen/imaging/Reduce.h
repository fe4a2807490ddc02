#pragma once

#include <vips/vips8>

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

// Reduces a picture to exactly width x height (never larger than it is) with
// the Mitchell-Netravali cubic, widened by the reduction: the filter that
// neither aliases fine detail nor rings at edges. Each axis is scaled on its
// own, so a size of another shape stretches a little.
gfx::Bitmap reduce(const vips::VImage& image, int width, int height);
gfx::Bitmap reduce(const gfx::Bitmap& picture, int width, int height);

}  // namespace mediagen
