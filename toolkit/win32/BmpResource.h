#pragma once

#include <string>

#include "toolkit/graphics/Bitmap.h"

namespace win {

// The picture of a "BMP" resource of the program's own module (a complete
// BMP file); raises std::runtime_error when it is missing or unreadable.
gfx::Bitmap loadBmpResource(const std::string& name);

}  // namespace win
