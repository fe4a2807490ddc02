#pragma once

#include <cstdint>

#include "toolkit/graphics/Bitmap.h"
#include "tools/mediagen/core/Bytes.h"
#include "tools/mediagen/core/IndexedImage.h"

namespace mediagen {

// The pieces shared by .bmp files and icon images: the info header, the
// palette and the bottom-up pixel rows.
void putInfoHeader(Bytes& out, int width, int storedHeight, int bitsPerPixel,
                   std::uint32_t imageBytes, std::uint32_t coloursUsed);
void putPalette(Bytes& out, const IndexedImage& picture, int bitsPerPixel);
void putIndexedRows(Bytes& out, const IndexedImage& picture, int bitsPerPixel);
void putRgbRows(Bytes& out, const gfx::Bitmap& picture);

}  // namespace mediagen
