#include "tools/mediagen/writers/DibWriter.h"

#include <stdexcept>

#include "tools/mediagen/writers/DibRows.h"

namespace mediagen {

namespace {
constexpr std::uint32_t kPixelsPerMetreAt72Dpi = 2835;
}

void putInfoHeader(Bytes& out, int width, int storedHeight, int bitsPerPixel,
                   std::uint32_t imageBytes, std::uint32_t coloursUsed) {
    putU32(out, 40);
    putU32(out, static_cast<std::uint32_t>(width));
    putU32(out, static_cast<std::uint32_t>(storedHeight));
    putU16(out, 1);
    putU16(out, static_cast<unsigned>(bitsPerPixel));
    putU32(out, 0);  // BI_RGB
    putU32(out, imageBytes);
    putU32(out, kPixelsPerMetreAt72Dpi);
    putU32(out, kPixelsPerMetreAt72Dpi);
    putU32(out, coloursUsed);
    putU32(out, 0);
}

void putPalette(Bytes& out, const IndexedImage& picture, int bitsPerPixel) {
    const std::size_t entries = std::size_t{1} << bitsPerPixel;
    if (picture.palette.size() > entries) throw std::invalid_argument("palette too large");
    for (std::size_t i = 0; i < entries; ++i) {
        const gfx::Pixel p = i < picture.palette.size() ? picture.palette[i] : gfx::kBlack;
        putU8(out, gfx::blueOf(p));
        putU8(out, gfx::greenOf(p));
        putU8(out, gfx::redOf(p));
        putU8(out, 0);
    }
}

void putIndexedRows(Bytes& out, const IndexedImage& picture, int bitsPerPixel) {
    const std::size_t stride = dibStride(picture.width, bitsPerPixel);
    for (int y = picture.height - 1; y >= 0; --y) {
        Bytes row(stride, 0);
        for (int x = 0; x < picture.width; ++x) {
            const unsigned index = picture.index(x, y);
            if (bitsPerPixel == 8) {
                row[x] = static_cast<unsigned char>(index);
            } else {
                const int shift = (x % 2 == 0) ? 4 : 0;
                row[x / 2] |= static_cast<unsigned char>((index & 0x0F) << shift);
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

void putRgbRows(Bytes& out, const gfx::Bitmap& picture) {
    const std::size_t stride = dibStride(picture.width(), 24);
    for (int y = picture.height() - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        for (int x = 0; x < picture.width(); ++x) {
            const gfx::Pixel p = picture.pixel(x, y);
            putU8(out, gfx::blueOf(p));
            putU8(out, gfx::greenOf(p));
            putU8(out, gfx::redOf(p));
        }
        out.resize(start + stride, 0);
    }
}

}  // namespace mediagen
