#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/graphics/Bitmap.h"
#include "tools/mediagen/core/Bytes.h"
#include "tools/mediagen/core/IndexedImage.h"

namespace mediagen {

// One image of an icon file. A palette image (8 or 4 bits) shows the desktop
// where `transparent` is 1; a 32-bit image blends by `alpha` and carries the
// same mask for systems that ignore alpha.
struct IconImage {
    int bitsPerPixel = 32;
    IndexedImage indexed;                    // 8 and 4 bits
    gfx::Bitmap colours;                     // 32 bits
    std::vector<std::uint8_t> alpha;         // 32 bits, 0..255 a pixel
    std::vector<std::uint8_t> transparent;   // every depth, 1 a pixel where the desktop shows

    int width() const { return bitsPerPixel == 32 ? colours.width() : indexed.width; }
    int height() const { return bitsPerPixel == 32 ? colours.height() : indexed.height; }
};

// A complete .ico file holding the images in the given order.
Bytes ico(const std::vector<IconImage>& images);

}  // namespace mediagen
