#include "tools/mediagen/writers/IcoWriter.h"

#include "tools/mediagen/writers/DibRows.h"
#include "tools/mediagen/writers/DibWriter.h"

namespace mediagen {

namespace {

constexpr std::uint32_t kDirectoryHeaderBytes = 6;
constexpr std::uint32_t kDirectoryEntryBytes = 16;

void putBgraRows(Bytes& out, const IconImage& image) {
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const gfx::Pixel p = image.colours.pixel(x, y);
            putU8(out, gfx::blueOf(p));
            putU8(out, gfx::greenOf(p));
            putU8(out, gfx::redOf(p));
            putU8(out, image.alpha[static_cast<std::size_t>(y) * image.width() + x]);
        }
    }
}

void putMaskRows(Bytes& out, const IconImage& image) {
    const std::size_t stride = dibStride(image.width(), 1);
    for (int y = image.height() - 1; y >= 0; --y) {
        Bytes row(stride, 0);
        for (int x = 0; x < image.width(); ++x) {
            if (image.transparent[static_cast<std::size_t>(y) * image.width() + x])
                row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

Bytes imageData(const IconImage& image) {
    const auto colourBytes =
        static_cast<std::uint32_t>(dibStride(image.width(), image.bitsPerPixel) * image.height());
    const auto maskBytes = static_cast<std::uint32_t>(dibStride(image.width(), 1) * image.height());
    Bytes out;
    // The stored height counts the colour rows and the mask rows together.
    putInfoHeader(out, image.width(), image.height() * 2, image.bitsPerPixel,
                  colourBytes + maskBytes, 0);
    if (image.bitsPerPixel == 32) {
        putBgraRows(out, image);
    } else {
        putPalette(out, image.indexed, image.bitsPerPixel);
        putIndexedRows(out, image.indexed, image.bitsPerPixel);
    }
    putMaskRows(out, image);
    return out;
}

}  // namespace

Bytes ico(const std::vector<IconImage>& images) {
    Bytes out;
    putU16(out, 0);
    putU16(out, 1);  // icon, not cursor
    putU16(out, static_cast<unsigned>(images.size()));
    std::vector<Bytes> data;
    for (const IconImage& image : images) data.push_back(imageData(image));
    std::uint32_t offset = kDirectoryHeaderBytes + kDirectoryEntryBytes * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& image = images[i];
        putU8(out, image.width() & 0xFF);
        putU8(out, image.height() & 0xFF);
        putU8(out, image.bitsPerPixel == 4 ? 16 : 0);
        putU8(out, 0);
        putU16(out, 1);
        putU16(out, static_cast<unsigned>(image.bitsPerPixel));
        putU32(out, static_cast<std::uint32_t>(data[i].size()));
        putU32(out, offset);
        offset += static_cast<std::uint32_t>(data[i].size());
    }
    for (const Bytes& d : data) out.insert(out.end(), d.begin(), d.end());
    return out;
}

}  // namespace mediagen
