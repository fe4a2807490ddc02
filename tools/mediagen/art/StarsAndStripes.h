#pragma once

#include "tools/mediagen/core/Colour.h"

namespace mediagen {

// The flag's cloth colour at a point of the flag itself: u runs along the fly
// from the hoist (0) to the free end (1), v from the top (0) to the bottom (1).
Rgb flagCloth(double u, double v);

// Hoist to fly.
constexpr double kFlagAspect = 1.9;

}  // namespace mediagen
