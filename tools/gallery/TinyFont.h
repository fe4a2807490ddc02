#pragma once

#include <string>

#include "toolkit/graphics/Bitmap.h"

// A 3 x 5 capital-letter font of our own for labels; lower case is drawn in
// capitals and unknown characters as blanks.
namespace tinyfont {

inline constexpr int kGlyphWidth = 3;
inline constexpr int kGlyphHeight = 5;

// Width in pixels of the text drawn at the given scale.
int textWidth(const std::string& text, int scale);
void drawText(gfx::Bitmap& target, int x, int y, const std::string& text, gfx::Pixel colour,
              int scale);

}  // namespace tinyfont
