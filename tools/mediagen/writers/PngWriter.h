#pragma once

#include "toolkit/graphics/Bitmap.h"
#include "tools/mediagen/core/Bytes.h"

namespace mediagen {

// 8-bit RGB PNG without time or text chunks, so equal pictures give equal files.
Bytes png(const gfx::Bitmap& picture);

}  // namespace mediagen
