#pragma once

#include <limits>
#include <string>
#include <vector>

#include "toolkit/graphics/Bitmap.h"

namespace gfx {

inline constexpr int kWholePicture = std::numeric_limits<int>::max();

// Decodes a JPEG image into a full-colour bitmap: the whole picture, or only
// its top-left corner of at most maxWidth x maxHeight pixels, in which case a
// larger picture costs no more time or memory than that corner. A missing,
// truncated or corrupt file raises std::runtime_error, and so does a picture
// the decoder would need unreasonable memory or time for (a progressive one
// of huge size or of a great many scans); the process never ends inside the
// decoder.
Bitmap decodeJpeg(const std::vector<unsigned char>& bytes, int maxWidth = kWholePicture,
                  int maxHeight = kWholePicture);
Bitmap decodeJpegFile(const std::string& path, int maxWidth = kWholePicture,
                      int maxHeight = kWholePicture);

}  // namespace gfx
