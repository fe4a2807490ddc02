#pragma once

#include <vector>

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

using PhotographRenderer = gfx::Bitmap (*)();

// The slideshow's twenty photographs, in order: entry n-1 renders IMAGEn.
const std::vector<PhotographRenderer>& photographs();

gfx::Bitmap mountainsAtDawn();

}  // namespace mediagen
