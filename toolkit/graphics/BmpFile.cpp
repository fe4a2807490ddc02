#include "toolkit/graphics/BmpFile.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "toolkit/graphics/FileBytes.h"

namespace gfx {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPlainRgb = 0;   // BI_RGB
constexpr std::uint32_t kBitFields = 3;  // BI_BITFIELDS
// Far above any picture we show; keeps the size arithmetic in range.
constexpr std::int64_t kMaxSide = 1 << 14;

[[noreturn]] void malformed(const char* why) { throw std::runtime_error(std::string("BMP: ") + why); }

// Little-endian reads that never pass the end of the file.
class Reader {
public:
    explicit Reader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}

    std::uint32_t u32(std::size_t at) const { return u16(at) | (std::uint32_t(u16(at + 2)) << 16); }
    std::int32_t s32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
    std::uint16_t u16(std::size_t at) const {
        need(at, 2);
        return static_cast<std::uint16_t>(bytes_[at] | (bytes_[at + 1] << 8));
    }
    const unsigned char* span(std::size_t at, std::size_t length) const {
        need(at, length);
        return bytes_.data() + at;
    }

private:
    void need(std::size_t at, std::size_t length) const {
        if (at > bytes_.size() || length > bytes_.size() - at) malformed("file too short");
    }
    const std::vector<unsigned char>& bytes_;
};

// One colour channel of a 16-bit pixel, its bits widened to eight by repeating them.
struct Channel {
    unsigned shift = 0;
    unsigned bits = 0;

    static Channel fromMask(std::uint32_t mask) {
        if (mask == 0 || mask > 0xFFFF) malformed("bad colour mask");
        Channel c;
        while (!(mask & 1u)) { mask >>= 1; ++c.shift; }
        while (mask & 1u) { mask >>= 1; ++c.bits; }
        if (mask != 0 || c.bits > 8) malformed("bad colour mask");
        return c;
    }
    unsigned extract(unsigned value) const {
        const unsigned v = (value >> shift) & ((1u << bits) - 1);
        unsigned wide = v << (8 - bits);
        for (unsigned filled = bits; filled < 8; filled += bits) wide |= wide >> bits;
        return wide & 0xFF;
    }
};

struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    unsigned bitsPerPixel = 0;
    std::size_t stride = 0;
    std::size_t pixelOffset = 0;
};

Layout readLayout(const Reader& in) {
    if (in.u16(0) != 0x4D42) malformed("not a bitmap file");
    const std::uint32_t headerSize = in.u32(kFileHeaderSize);
    if (headerSize < kInfoHeaderSize) malformed("unsupported header");
    Layout l;
    const std::int64_t width = in.s32(kFileHeaderSize + 4);
    const std::int64_t height = in.s32(kFileHeaderSize + 8);
    if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide)
        malformed("bad size");
    l.width = static_cast<int>(width);
    l.topDown = height < 0;
    l.height = static_cast<int>(height < 0 ? -height : height);
    if (in.u16(kFileHeaderSize + 12) != 1) malformed("bad plane count");
    l.bitsPerPixel = in.u16(kFileHeaderSize + 14);
    if (l.bitsPerPixel != 8 && l.bitsPerPixel != 16 && l.bitsPerPixel != 24)
        malformed("unsupported bit depth");
    l.stride = ((static_cast<std::size_t>(l.width) * l.bitsPerPixel + 31) / 32) * 4;
    l.pixelOffset = in.u32(10);
    in.span(l.pixelOffset, l.stride * static_cast<std::size_t>(l.height));
    return l;
}

std::array<Channel, 3> sixteenBitChannels(const Reader& in, std::uint32_t compression) {
    if (compression == kPlainRgb) return {Channel{10, 5}, Channel{5, 5}, Channel{0, 5}};
    // Masks follow a 40-byte header, or sit inside a longer one at the same place.
    const std::size_t at = kFileHeaderSize + kInfoHeaderSize;
    return {Channel::fromMask(in.u32(at)), Channel::fromMask(in.u32(at + 4)),
            Channel::fromMask(in.u32(at + 8))};
}

std::vector<Pixel> readPalette(const Reader& in, std::uint32_t headerSize) {
    std::uint32_t count = in.u32(kFileHeaderSize + 32);
    if (count == 0) count = 256;
    if (count > 256) malformed("bad palette size");
    const unsigned char* entries = in.span(kFileHeaderSize + headerSize, count * 4);
    std::vector<Pixel> palette(count);
    for (std::uint32_t i = 0; i < count; ++i)
        palette[i] = rgb(entries[i * 4 + 2], entries[i * 4 + 1], entries[i * 4]);
    return palette;
}

}  // namespace

Bitmap decodeBmp(const std::vector<unsigned char>& bytes) {
    const Reader in(bytes);
    const Layout l = readLayout(in);
    const std::uint32_t headerSize = in.u32(kFileHeaderSize);
    const std::uint32_t compression = in.u32(kFileHeaderSize + 16);

    std::array<Channel, 3> channels{};
    std::vector<Pixel> palette;
    switch (l.bitsPerPixel) {
        case 24:
            if (compression != kPlainRgb) malformed("compressed 24-bit bitmap");
            break;
        case 16:
            if (compression != kPlainRgb && compression != kBitFields)
                malformed("compressed 16-bit bitmap");
            channels = sixteenBitChannels(in, compression);
            break;
        case 8:
            if (compression != kPlainRgb) malformed("compressed 8-bit bitmap");
            palette = readPalette(in, headerSize);
            break;
    }

    Bitmap picture(l.width, l.height);
    for (int y = 0; y < l.height; ++y) {
        const int fileRow = l.topDown ? y : l.height - 1 - y;
        const unsigned char* src =
            in.span(l.pixelOffset + static_cast<std::size_t>(fileRow) * l.stride, l.stride);
        Pixel* out = picture.row(y);
        for (int x = 0; x < l.width; ++x) {
            if (l.bitsPerPixel == 24) {
                const unsigned char* p = src + x * 3;
                out[x] = rgb(p[2], p[1], p[0]);
            } else if (l.bitsPerPixel == 16) {
                const unsigned v = src[x * 2] | (src[x * 2 + 1] << 8);
                out[x] = rgb(channels[0].extract(v), channels[1].extract(v), channels[2].extract(v));
            } else {
                if (src[x] >= palette.size()) malformed("colour index beyond the palette");
                out[x] = palette[src[x]];
            }
        }
    }
    picture.clearDamage();
    return picture;
}

Bitmap loadBmpFile(const std::string& path) { return decodeBmp(readFileBytes(path)); }

}  // namespace gfx
