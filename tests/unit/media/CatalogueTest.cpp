// The stored media as the programs expect them: kinds, sizes, depths and layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/media/MediaFiles.h"

namespace mediatest {
namespace {

std::string resource(const std::string& name) { return "saver/resources/" + name; }

// --- JPEG photographs -------------------------------------------------------

struct JpegFrame {
    unsigned startOfFrame = 0;  // the SOFn marker found, 0 if none
    unsigned width = 0, height = 0, components = 0;
};

JpegFrame readJpegFrame(const Bytes& b) {
    JpegFrame frame;
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return frame;
    std::size_t at = 2;
    while (at + 4 <= b.size() && b[at] == 0xFF) {
        const unsigned marker = b[at + 1];
        const std::size_t length = be16(b, at + 2);
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            frame = {0xFF00u | marker, be16(b, at + 7), be16(b, at + 5), b.at(at + 9)};
            return frame;
        }
        if (marker == 0xDA) break;  // scan data before any frame header
        at += 2 + length;
    }
    return frame;
}

class Photograph : public ::testing::TestWithParam<int> {};

TEST_P(Photograph, IsBaselineYCbCr1024x768Within24To96KB) {
    const Bytes b = readCommitted(resource("IMAGE" + std::to_string(GetParam()) + ".jpg"));
    ASSERT_FALSE(b.empty());
    EXPECT_GE(b.size(), 24u * 1024);
    EXPECT_LE(b.size(), 96u * 1000);
    const JpegFrame frame = readJpegFrame(b);
    EXPECT_EQ(frame.startOfFrame, 0xFFC0u) << "baseline sequential (SOF0) only";
    EXPECT_EQ(frame.width, 1024u);
    EXPECT_EQ(frame.height, 768u);
    EXPECT_EQ(frame.components, 3u);
    EXPECT_EQ(b[b.size() - 2], 0xFF);
    EXPECT_EQ(b[b.size() - 1], 0xD9);
}

INSTANTIATE_TEST_SUITE_P(AllTwenty, Photograph, ::testing::Range(1, 21));

TEST(Photographs, AreTwentyDifferentPictures) {
    std::vector<Bytes> seen;
    for (int n = 1; n <= 20; ++n) {
        Bytes b = readCommitted(resource("IMAGE" + std::to_string(n) + ".jpg"));
        for (const Bytes& other : seen) EXPECT_NE(b, other) << "IMAGE" << n;
        seen.push_back(std::move(b));
    }
}

// --- BMP pictures -----------------------------------------------------------

struct BmpCase {
    std::string path;
    int width, height, bitsPerPixel;
    unsigned paletteEntries;
};

std::ostream& operator<<(std::ostream& os, const BmpCase& c) { return os << c.path; }

std::vector<BmpCase> bmpCases() {
    std::vector<BmpCase> cases{
        {resource("FLAGS.bmp"), 1600, 116, 24, 0},      {resource("PREVL.bmp"), 78, 59, 8, 256},
        {resource("PREVS.bmp"), 39, 30, 8, 256},        {resource("MONITOR.bmp"), 100, 100, 24, 0},
        {resource("SMALLFLAG.bmp"), 20, 12, 8, 256},    {resource("SERVICE1.bmp"), 65, 65, 24, 0},
        {resource("SERVICE2.bmp"), 65, 65, 24, 0},      {resource("SERVICE3.bmp"), 65, 65, 24, 0},
        {"joinlist/JOINLIST.bmp", 161, 313, 8, 256},    {"release/WIZARD.bmp", 164, 314, 24, 0},
    };
    for (int n = 1; n <= 20; ++n) cases.push_back({resource("MINI" + std::to_string(n) + ".bmp"), 153, 115, 16, 0});
    return cases;
}

std::size_t stride(int width, int bitsPerPixel) { return ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4; }

class BmpFile : public ::testing::TestWithParam<BmpCase> {};

TEST_P(BmpFile, HasItsSizeDepthAndPalette) {
    const BmpCase& c = GetParam();
    const Bytes b = readCommitted(c.path);
    ASSERT_GE(b.size(), 54u) << "missing or truncated";
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(b, 14), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(s32(b, 18), c.width);
    EXPECT_EQ(s32(b, 22), c.height) << "bottom-up rows";
    EXPECT_EQ(u16(b, 26), 1u);
    EXPECT_EQ(u16(b, 28), static_cast<unsigned>(c.bitsPerPixel));
    EXPECT_EQ(u32(b, 30), 0u) << "BI_RGB";
    EXPECT_EQ(u32(b, 46), c.paletteEntries);
    const std::size_t pixels = 54 + c.paletteEntries * 4;
    EXPECT_EQ(u32(b, 10), pixels);
    EXPECT_EQ(b.size(), pixels + stride(c.width, c.bitsPerPixel) * c.height);
    EXPECT_EQ(u32(b, 2), b.size());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BmpFile, ::testing::ValuesIn(bmpCases()));

// Colour of a pixel of a 24-bit BMP, as 0xRRGGBB, (0, 0) the top-left.
std::uint32_t pixel24(const Bytes& b, int width, int height, int x, int y) {
    const std::size_t at = u32(b, 10) + stride(width, 24) * (height - 1 - y) + 3 * x;
    return (std::uint32_t{b.at(at + 2)} << 16) | (b.at(at + 1) << 8) | b.at(at);
}

TEST(MonitorPicture, ScreenIsExactlyTheTealRectangle) {
    const Bytes b = readCommitted(resource("MONITOR.bmp"));
    ASSERT_FALSE(b.empty());
    for (int y = 9; y <= 69; ++y)
        for (int x = 11; x <= 90; ++x) {
            const bool inScreen = x >= 12 && x < 90 && y >= 10 && y < 69;
            if (inScreen)
                EXPECT_EQ(pixel24(b, 100, 100, x, y), 0x003333u) << x << "," << y;
            else
                EXPECT_NE(pixel24(b, 100, 100, x, y), 0x003333u) << "frame at " << x << "," << y;
        }
}

TEST(FlagStrip, EveryFrameStandsOnBlackAndDiffersFromTheNext) {
    const Bytes b = readCommitted(resource("FLAGS.bmp"));
    ASSERT_FALSE(b.empty());
    auto frameColumn = [&](int frame, int x, int y) { return pixel24(b, 1600, 116, frame * 200 + x, y); };
    for (int frame = 0; frame < 8; ++frame) {
        EXPECT_EQ(frameColumn(frame, 199, 0), 0u) << "frame " << frame + 1;
        EXPECT_EQ(frameColumn(frame, 199, 115), 0u) << "frame " << frame + 1;
        int differing = 0;
        for (int y = 0; y < 116; ++y)
            for (int x = 0; x < 200; ++x) differing += frameColumn(frame, x, y) != frameColumn((frame + 1) % 8, x, y);
        EXPECT_GT(differing, 500) << "frame " << frame + 1 << " and the next look alike: no wave";
    }
}

// --- Icons ------------------------------------------------------------------

struct IconEntry {
    int size;
    int bitsPerPixel;
    bool operator==(const IconEntry&) const = default;
};

struct IcoCase {
    std::string path;
    std::vector<IconEntry> images;
};

std::ostream& operator<<(std::ostream& os, const IcoCase& c) { return os << c.path; }

class IcoFile : public ::testing::TestWithParam<IcoCase> {};

TEST_P(IcoFile, HoldsItsImageSetWithMasks) {
    const IcoCase& c = GetParam();
    const Bytes b = readCommitted(c.path);
    ASSERT_GE(b.size(), 6u) << "missing or truncated";
    EXPECT_EQ(u16(b, 0), 0u);
    EXPECT_EQ(u16(b, 2), 1u) << "icon, not cursor";
    const unsigned count = u16(b, 4);
    std::vector<IconEntry> found;
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const int size = b.at(entry);
        const int bits = static_cast<int>(u16(b, entry + 6));
        const std::uint32_t bytes = u32(b, entry + 8), offset = u32(b, entry + 12);
        ASSERT_LE(std::size_t{offset} + bytes, b.size());
        EXPECT_EQ(b.at(entry + 1), size) << "square";
        EXPECT_EQ(b.at(entry + 2), bits == 4 ? 16 : 0) << "colour count";
        // The image itself: an info header of twice the height (colours, then mask).
        EXPECT_EQ(u32(b, offset), 40u);
        EXPECT_EQ(s32(b, offset + 4), size);
        EXPECT_EQ(s32(b, offset + 8), 2 * size);
        EXPECT_EQ(u16(b, offset + 14), static_cast<unsigned>(bits));
        const std::size_t palette = bits <= 8 ? (std::size_t{1} << bits) * 4 : 0;
        EXPECT_EQ(bytes, 40 + palette + (stride(size, bits) + stride(size, 1)) * size);
        found.push_back({size, bits});
    }
    EXPECT_EQ(found, c.images);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, IcoFile,
    ::testing::Values(IcoCase{resource("MAINICON.ico"), {{48, 8}, {48, 4}, {32, 8}, {32, 4}, {16, 8}, {16, 4}}},
                      IcoCase{resource("ABOUT.ico"), {{32, 32}, {32, 8}}},
                      IcoCase{"joinlist/JOINLIST.ico", {{32, 8}, {32, 4}, {16, 8}, {16, 4}}},
                      IcoCase{"setsaver/SETSAVER.ico", {{32, 8}, {32, 4}, {16, 8}, {16, 4}}}));

// --- Manifests --------------------------------------------------------------

TEST(Manifests, AskForCommonControlsSix) {
    for (const std::string path :
         {"saver/resources/qv.manifest.in", "joinlist/joinlist.manifest.in", "setsaver/setsaver.manifest.in"}) {
        const Bytes b = readCommitted(path);
        const std::string text(b.begin(), b.end());
        EXPECT_NE(text.find("name=\"Microsoft.Windows.Common-Controls\""), std::string::npos) << path;
        EXPECT_NE(text.find("version=\"6.0.0.0\""), std::string::npos) << path;
        EXPECT_NE(text.find("publicKeyToken=\"6595b64144ccf1df\""), std::string::npos) << path;
        EXPECT_NE(text.find("processorArchitecture=\"*\""), std::string::npos) << path;
        EXPECT_NE(text.find("language=\"*\""), std::string::npos) << path;
    }
}

}  // namespace
}  // namespace mediatest
