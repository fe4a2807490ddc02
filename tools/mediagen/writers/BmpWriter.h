#pragma once

#include "toolkit/graphics/Bitmap.h"
#include "tools/mediagen/core/Bytes.h"
#include "tools/mediagen/core/IndexedImage.h"

namespace mediagen {

// Complete .bmp files (file header, BITMAPINFOHEADER, bottom-up rows, BI_RGB).
Bytes bmp24(const gfx::Bitmap& picture);
// 5-5-5 bits per channel; the low bits of each channel are dropped, so
// callers that want no banding dither first.
Bytes bmp16(const gfx::Bitmap& picture);
// 8 or 4 bits per pixel by the palette's size (at most 256 or 16 entries).
Bytes bmpIndexed(const IndexedImage& picture, int bitsPerPixel);

}  // namespace mediagen
