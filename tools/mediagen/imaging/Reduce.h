#pragma once

#include <vips/vips8>

namespace mediagen {

// Reduces a picture to exactly width x height (never larger than it is) with
// the Mitchell-Netravali cubic, widened by the reduction: the filter that
// neither aliases fine detail nor rings at edges. Each axis is scaled on its
// own, so a size of another shape stretches a little. Needs startImaging().
vips::VImage reduce(const vips::VImage& image, int width, int height);

}  // namespace mediagen
