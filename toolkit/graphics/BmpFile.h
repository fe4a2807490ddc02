#pragma once

#include <string>
#include <vector>

#include "toolkit/graphics/Bitmap.h"

namespace gfx {

// Loads an uncompressed Windows bitmap: 24 bits, 16 bits (5-5-5, or the
// masks of a bit-fields file such as 5-6-5) or 8 bits with a palette, stored
// bottom-up or top-down. Anything else, or a file whose headers and sizes do
// not add up, raises std::runtime_error.
Bitmap decodeBmp(const std::vector<unsigned char>& bytes);
Bitmap loadBmpFile(const std::string& path);

}  // namespace gfx
