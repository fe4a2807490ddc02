#pragma once

#include <string>

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

// Writes decimal digits in a blocky 5 x 7 face, each dot `scale` pixels square,
// with the top-left corner of the first digit at (x, y).
void drawNumber(gfx::Bitmap& picture, int x, int y, const std::string& digits, int scale,
                gfx::Pixel colour);
int numberWidth(const std::string& digits, int scale);

}  // namespace mediagen
