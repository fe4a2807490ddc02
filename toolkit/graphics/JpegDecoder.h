#pragma once

#include <string>
#include <vector>

#include "toolkit/graphics/Bitmap.h"

namespace gfx {

// Decodes a JPEG image at full size into a full-colour bitmap. A missing,
// truncated or corrupt file raises std::runtime_error; the process never ends
// inside the decoder.
Bitmap decodeJpeg(const std::vector<unsigned char>& bytes);
Bitmap decodeJpegFile(const std::string& path);

}  // namespace gfx
