// JPEG and BMP loading: pictures decode in full colour, and broken files
// raise errors instead of ending the program or reading past their end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "toolkit/graphics/BmpFile.h"
#include "tests/unit/graphics/JpegSamples.h"
#include "toolkit/graphics/JpegDecoder.h"

namespace {

using Bytes = std::vector<unsigned char>;

gfx::Pixel sample(int x, int y) {
    return gfx::rgb(static_cast<unsigned>(x * 8), static_cast<unsigned>(y * 8), 200);
}

// A JPEG of smooth colours (so the lossy round trip stays close), at full quality.
Bytes encodeJpeg(int width, int height, JpegSample shape = {}) {
    shape.width = width;
    shape.height = height;
    shape.quality = 100;
    return encodeJpeg(shape, sample);
}

// The same file with another picture size in its frame header.
Bytes withClaimedSize(Bytes jpeg, unsigned width, unsigned height) {
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = static_cast<unsigned char>(height >> 8);
            jpeg[i + 6] = static_cast<unsigned char>(height);
            jpeg[i + 7] = static_cast<unsigned char>(width >> 8);
            jpeg[i + 8] = static_cast<unsigned char>(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

int channelError(gfx::Pixel a, gfx::Pixel b) {
    const auto d = [](unsigned u, unsigned v) { return u > v ? int(u - v) : int(v - u); };
    return std::max({d(gfx::redOf(a), gfx::redOf(b)), d(gfx::greenOf(a), gfx::greenOf(b)),
                     d(gfx::blueOf(a), gfx::blueOf(b)), int(a >> 24)});
}

TEST(Jpeg, DecodesAtFullSizeInFullColour) {
    const gfx::Bitmap picture = gfx::decodeJpeg(encodeJpeg(30, 20));
    ASSERT_EQ(picture.width(), 30);
    ASSERT_EQ(picture.height(), 20);
    int worst = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) worst = std::max(worst, channelError(picture.pixel(x, y), sample(x, y)));
    EXPECT_LE(worst, 6);  // the unused top byte must be 0 too
}

TEST(Jpeg, DecodesAFileByPath) {
    const std::string path = ::testing::TempDir() + "decoder_test.jpg";
    const Bytes bytes = encodeJpeg(16, 8);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(gfx::decodeJpegFile(path).width(), 16);
    std::remove(path.c_str());
}

TEST(Jpeg, BrokenFilesRaiseErrors) {
    const Bytes good = encodeJpeg(64, 64);
    Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    Bytes headerOnly(good.begin(), good.begin() + 20);
    Bytes corrupt = good;
    for (std::size_t i = corrupt.size() / 3; i < corrupt.size() / 3 + 40; ++i) corrupt[i] = 0xFF;
    const Bytes notJpeg{'B', 'M', 1, 2, 3, 4, 5, 6};
    for (const Bytes& bytes : {truncated, headerOnly, corrupt, notJpeg, Bytes{}})
        EXPECT_THROW(gfx::decodeJpeg(bytes), std::runtime_error) << bytes.size() << " bytes";
    EXPECT_THROW(gfx::decodeJpegFile(::testing::TempDir() + "no such file.jpg"), std::runtime_error);
}

TEST(Jpeg, DecodesOnlyTheCornerAskedFor) {
    const Bytes bytes = encodeJpeg(40, 30);
    const gfx::Bitmap whole = gfx::decodeJpeg(bytes);
    for (const auto& [width, height] : {std::pair{10, 7}, std::pair{16, 30}, std::pair{40, 1}, std::pair{99, 99}}) {
        const gfx::Bitmap corner = gfx::decodeJpeg(bytes, width, height);
        ASSERT_EQ(corner.width(), std::min(width, 40));
        ASSERT_EQ(corner.height(), std::min(height, 30));
        for (int y = 0; y < corner.height(); ++y)
            for (int x = 0; x < corner.width(); ++x)
                ASSERT_EQ(corner.pixel(x, y), whole.pixel(x, y)) << width << "x" << height << " at " << x << "," << y;
    }
}

TEST(Jpeg, AHugeClaimedSizeCostsNoMoreThanTheCorner) {
    // 65000 x 65000 would be 17 GB of pixels; the file holds a few hundred bytes.
    const Bytes huge = withClaimedSize(encodeJpeg(16, 16), 65000, 65000);
    EXPECT_THROW(gfx::decodeJpeg(huge, 1024, 768), std::runtime_error);
    // Rows below the corner are never read, so their damage goes unnoticed.
    const Bytes good = encodeJpeg(64, 64);
    const Bytes cutBelowTheCorner(good.begin(), good.end() - 60);
    EXPECT_THROW(gfx::decodeJpeg(cutBelowTheCorner), std::runtime_error);
    EXPECT_EQ(gfx::decodeJpeg(cutBelowTheCorner, 64, 8).height(), 8);
}

TEST(Jpeg, ProgressivePicturesWithinBoundsDecodeAndOthersAreRefused) {
    EXPECT_EQ(gfx::decodeJpeg(encodeJpeg(24, 16, {.progressive = true})).width(), 24);

    // One scan per coefficient, each in two halves of precision: 127 scans.
    std::vector<jpeg_scan_info> manyScans = {{1, {0}, 0, 0, 0, 0}};
    for (int k = 1; k < 64; ++k) {
        manyScans.push_back({1, {0}, k, k, 0, 1});
        manyScans.push_back({1, {0}, k, k, 1, 0});
    }
    const Bytes scanBomb = encodeJpeg(8, 8, {.components = 1, .scanScript = manyScans});
    EXPECT_THROW(gfx::decodeJpeg(scanBomb), std::runtime_error);

    // A progressive picture keeps every coefficient: 6000 x 6000 grey needs 72 MB.
    const Bytes tooLarge = encodeJpeg(6000, 6000, {.components = 1, .progressive = true});
    EXPECT_THROW(gfx::decodeJpeg(tooLarge, 1024, 768), std::runtime_error);
    const Bytes baseline = encodeJpeg(6000, 6000, {.components = 1});
    EXPECT_EQ(gfx::decodeJpeg(baseline, 1024, 768).width(), 1024);
}

// A small BMP writer for the cases we load.
struct BmpLayout {
    int width = 3;
    int height = 2;  // negative: top-down
    int bits = 24;
    unsigned compression = 0;
    std::vector<unsigned> masks;     // bit-fields masks after the header
    std::vector<gfx::Pixel> palette;  // 8-bit only
};

void put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
void put32(Bytes& b, unsigned v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// pixelBytes(x, y) gives the stored bytes of pixel (x, y), y counted from the top.
template <typename PixelBytes>
Bytes writeBmp(const BmpLayout& layout, PixelBytes pixelBytes) {
    const int rows = std::abs(layout.height);
    const std::size_t stride = ((static_cast<std::size_t>(layout.width) * layout.bits + 31) / 32) * 4;
    const std::size_t offset = 14 + 40 + layout.masks.size() * 4 + layout.palette.size() * 4;
    Bytes b;
    b.push_back('B');
    b.push_back('M');
    put32(b, static_cast<unsigned>(offset + stride * rows));
    put32(b, 0);
    put32(b, static_cast<unsigned>(offset));
    put32(b, 40);
    put32(b, static_cast<unsigned>(layout.width));
    put32(b, static_cast<unsigned>(layout.height));
    put16(b, 1);
    put16(b, static_cast<unsigned>(layout.bits));
    put32(b, layout.compression);
    put32(b, static_cast<unsigned>(stride * rows));
    put32(b, 2835);
    put32(b, 2835);
    put32(b, static_cast<unsigned>(layout.palette.size()));
    put32(b, 0);
    for (unsigned m : layout.masks) put32(b, m);
    for (gfx::Pixel p : layout.palette) put32(b, p);
    for (int fileRow = 0; fileRow < rows; ++fileRow) {
        const int y = layout.height < 0 ? fileRow : rows - 1 - fileRow;
        Bytes row;
        for (int x = 0; x < layout.width; ++x) {
            const Bytes px = pixelBytes(x, y);
            row.insert(row.end(), px.begin(), px.end());
        }
        row.resize(stride, 0xEE);  // padding must be ignored
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

gfx::Pixel colourAt(int x, int y) { return gfx::rgb(10 + x * 40, 20 + y * 50, 200 - x * 30); }

Bytes bgr(gfx::Pixel p) {
    return {static_cast<unsigned char>(gfx::blueOf(p)), static_cast<unsigned char>(gfx::greenOf(p)),
            static_cast<unsigned char>(gfx::redOf(p))};
}

TEST(Bmp, TwentyFourBitBottomUpAndTopDown) {
    for (int height : {2, -2}) {
        BmpLayout layout;
        layout.height = height;
        const gfx::Bitmap picture =
            gfx::decodeBmp(writeBmp(layout, [](int x, int y) { return bgr(colourAt(x, y)); }));
        ASSERT_EQ(picture.width(), 3);
        ASSERT_EQ(picture.height(), 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(picture.pixel(x, y), colourAt(x, y)) << height;
    }
}

TEST(Bmp, SixteenBitFiveFiveFiveAndFiveSixFive) {
    // Full-intensity and mid channels, to see the bits widened to eight.
    BmpLayout plain;
    plain.width = 2;
    plain.height = 1;
    plain.bits = 16;
    const gfx::Bitmap p555 = gfx::decodeBmp(writeBmp(plain, [](int x, int) {
        const unsigned v = x == 0 ? (31u << 10) | (16u << 5) | 1u : 0x7FFFu;
        return Bytes{static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    }));
    EXPECT_EQ(p555.pixel(0, 0), gfx::rgb(255, 132, 8));
    EXPECT_EQ(p555.pixel(1, 0), gfx::rgb(255, 255, 255));

    BmpLayout fields = plain;
    fields.compression = 3;
    fields.masks = {0xF800, 0x07E0, 0x001F};
    fields.height = -1;
    const gfx::Bitmap p565 = gfx::decodeBmp(writeBmp(fields, [](int x, int) {
        const unsigned v = x == 0 ? (31u << 11) | (32u << 5) | 0u : (1u << 11) | 63u << 5 | 31u;
        return Bytes{static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    }));
    EXPECT_EQ(p565.pixel(0, 0), gfx::rgb(255, 130, 0));
    EXPECT_EQ(p565.pixel(1, 0), gfx::rgb(8, 255, 255));
}

TEST(Bmp, EightBitThroughThePalette) {
    BmpLayout layout;
    layout.bits = 8;
    layout.width = 5;  // rows padded to 8 bytes
    layout.palette = {gfx::rgb(1, 2, 3), gfx::rgb(200, 100, 50), gfx::rgb(0, 255, 0)};
    const gfx::Bitmap picture = gfx::decodeBmp(writeBmp(layout, [](int x, int y) {
        return Bytes{static_cast<unsigned char>((x + y) % 3)};
    }));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(picture.pixel(x, y), layout.palette[(x + y) % 3]);
}

TEST(Bmp, MalformedFilesRaiseErrors) {
    const auto grey = [](int, int) { return Bytes{7, 7, 7}; };
    const Bytes good = writeBmp(BmpLayout{}, grey);
    ASSERT_NO_THROW(gfx::decodeBmp(good));

    std::vector<std::pair<const char*, Bytes>> cases;
    cases.push_back({"empty", Bytes{}});
    cases.push_back({"truncated pixels", Bytes(good.begin(), good.end() - 1)});
    cases.push_back({"truncated header", Bytes(good.begin(), good.begin() + 30)});
    Bytes magic = good;
    magic[0] = 'X';
    cases.push_back({"not a bitmap", magic});
    Bytes offset = good;
    offset[10] = 0xF0;
    offset[13] = 0x7F;
    cases.push_back({"pixel offset past the end", offset});
    Bytes huge = good;
    huge[18 + 3] = 0x40;  // width 2^30
    cases.push_back({"absurd width", huge});
    Bytes zero = good;
    std::fill_n(zero.begin() + 22, 4, 0);
    cases.push_back({"no rows", zero});
    BmpLayout deep;
    deep.bits = 32;
    cases.push_back({"32 bits", writeBmp(deep, [](int, int) { return Bytes{1, 2, 3, 4}; })});
    BmpLayout rle;
    rle.bits = 8;
    rle.compression = 1;
    rle.palette = {0};
    cases.push_back({"run-length", writeBmp(rle, [](int, int) { return Bytes{0}; })});
    BmpLayout shortPalette;
    shortPalette.bits = 8;
    shortPalette.palette = {gfx::rgb(1, 1, 1), gfx::rgb(2, 2, 2)};
    cases.push_back({"index beyond the palette",
                     writeBmp(shortPalette, [](int x, int) { return Bytes{static_cast<unsigned char>(x)}; })});
    BmpLayout badMask;
    badMask.bits = 16;
    badMask.compression = 3;
    badMask.masks = {0xF0F0, 0x0F00, 0x000F};
    cases.push_back({"scattered mask", writeBmp(badMask, [](int, int) { return Bytes{0, 0}; })});

    for (const auto& [name, bytes] : cases) EXPECT_THROW(gfx::decodeBmp(bytes), std::runtime_error) << name;
    EXPECT_THROW(gfx::loadBmpFile(::testing::TempDir() + "no such file.bmp"), std::runtime_error);
}

}  // namespace
