#pragma once

#include <vips/vips8>

#include "tools/mediagen/core/Bytes.h"

namespace mediagen {

// Baseline JFIF, YCbCr 4:2:0, optimised Huffman tables, of an 8-bit RGB
// image. Needs startImaging(), which keeps libjpeg-turbo to its C code.
Bytes jpeg(const vips::VImage& picture, int quality);

struct FittedJpeg {
    Bytes bytes;
    int quality = 0;
};

// The highest quality whose file is at most maxBytes long. Throws when even
// the lowest quality tried is too large or the result is below minBytes.
FittedJpeg jpegWithin(const vips::VImage& picture, std::size_t minBytes, std::size_t maxBytes);

}  // namespace mediagen
