#pragma once

#include <string>

#include "toolkit/graphics/Rect.h"
#include "tools/mediagen/photographs/Manifest.h"

namespace mediagen {

// The slideshow's photographs are 1024 x 768; no crop may be smaller.
inline constexpr int kPhotographWidth = 1024;
inline constexpr int kPhotographHeight = 768;

// The part of a width x height picture that the rule keeps. Throws
// ImportError, naming the file, for a rectangle that is not 4:3 or leaves the
// picture, a focus outside it, or a part smaller than 1024 x 768.
gfx::Rect cropRectangle(const CropRule& rule, int width, int height, const std::string& file);

}  // namespace mediagen
