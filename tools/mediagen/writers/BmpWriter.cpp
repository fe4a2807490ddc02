#include "tools/mediagen/writers/BmpWriter.h"

#include "tools/mediagen/writers/DibRows.h"
#include "tools/mediagen/writers/DibWriter.h"

namespace mediagen {

namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;

Bytes fileWithHeader(std::uint32_t paletteBytes, std::uint32_t imageBytes) {
    Bytes out;
    const std::uint32_t offset = kFileHeaderBytes + kInfoHeaderBytes + paletteBytes;
    putU8(out, 'B');
    putU8(out, 'M');
    putU32(out, offset + imageBytes);
    putU32(out, 0);
    putU32(out, offset);
    return out;
}

}  // namespace

Bytes bmp24(const gfx::Bitmap& picture) {
    const auto imageBytes = static_cast<std::uint32_t>(dibStride(picture.width(), 24) * picture.height());
    Bytes out = fileWithHeader(0, imageBytes);
    putInfoHeader(out, picture.width(), picture.height(), 24, imageBytes, 0);
    putRgbRows(out, picture);
    return out;
}

Bytes bmp16(const gfx::Bitmap& picture) {
    const std::size_t stride = dibStride(picture.width(), 16);
    const auto imageBytes = static_cast<std::uint32_t>(stride * picture.height());
    Bytes out = fileWithHeader(0, imageBytes);
    putInfoHeader(out, picture.width(), picture.height(), 16, imageBytes, 0);
    for (int y = picture.height() - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        for (int x = 0; x < picture.width(); ++x) {
            const gfx::Pixel p = picture.pixel(x, y);
            putU16(out, ((gfx::redOf(p) >> 3) << 10) | ((gfx::greenOf(p) >> 3) << 5) |
                            (gfx::blueOf(p) >> 3));
        }
        out.resize(start + stride, 0);
    }
    return out;
}

Bytes bmpIndexed(const IndexedImage& picture, int bitsPerPixel) {
    const std::uint32_t entries = 1u << bitsPerPixel;
    const auto imageBytes =
        static_cast<std::uint32_t>(dibStride(picture.width, bitsPerPixel) * picture.height);
    Bytes out = fileWithHeader(entries * 4, imageBytes);
    putInfoHeader(out, picture.width, picture.height, bitsPerPixel, imageBytes, entries);
    putPalette(out, picture, bitsPerPixel);
    putIndexedRows(out, picture, bitsPerPixel);
    return out;
}

}  // namespace mediagen
