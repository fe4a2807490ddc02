// Each thumbnail shows its own photograph: of the twenty photographs, the one
// a thumbnail looks most like is the one of its number.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/unit/media/MediaFiles.h"
#include "toolkit/graphics/BmpFile.h"
#include "toolkit/graphics/JpegDecoder.h"

namespace mediatest {
namespace {

constexpr int kGrid = 8;
// Mean colour of each cell of an 8 x 8 grid over the picture.
using Signature = std::array<std::array<double, 3>, kGrid * kGrid>;

Signature signature(const gfx::Bitmap& b) {
    Signature s{};
    std::array<int, kGrid * kGrid> count{};
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const int cell = (y * kGrid / b.height()) * kGrid + x * kGrid / b.width();
            const gfx::Pixel p = b.pixel(x, y);
            s[cell][0] += gfx::redOf(p);
            s[cell][1] += gfx::greenOf(p);
            s[cell][2] += gfx::blueOf(p);
            ++count[cell];
        }
    for (int c = 0; c < kGrid * kGrid; ++c)
        for (double& v : s[c]) v /= count[c];
    return s;
}

double distance(const Signature& a, const Signature& b) {
    double d = 0;
    for (int c = 0; c < kGrid * kGrid; ++c)
        for (int k = 0; k < 3; ++k) d += (a[c][k] - b[c][k]) * (a[c][k] - b[c][k]);
    return d;
}

std::string resource(const std::string& name) { return "saver/resources/" + name; }

TEST(Thumbnails, ThumbnailNShowsPhotographN) {
    std::vector<Signature> photographs;
    for (int n = 1; n <= 20; ++n)
        photographs.push_back(signature(gfx::decodeJpeg(readCommitted(resource("IMAGE" + std::to_string(n) + ".jpg")))));
    for (int n = 1; n <= 20; ++n) {
        const Signature thumbnail =
            signature(gfx::decodeBmp(readCommitted(resource("MINI" + std::to_string(n) + ".bmp"))));
        int nearest = 0;
        double best = std::numeric_limits<double>::max();
        for (int k = 0; k < 20; ++k)
            if (const double d = distance(thumbnail, photographs[k]); d < best) {
                best = d;
                nearest = k + 1;
            }
        EXPECT_EQ(nearest, n) << "MINI" << n << " looks most like IMAGE" << nearest;
    }
}

TEST(Thumbnails, TheMonitorsPicturesShowTheFirstPhotograph) {
    const Signature first = signature(gfx::decodeJpeg(readCommitted(resource("IMAGE1.jpg"))));
    for (const char* name : {"PREVL.bmp", "PREVS.bmp"}) {
        const Signature preview = signature(gfx::decodeBmp(readCommitted(resource(name))));
        for (int n = 2; n <= 20; ++n) {
            const Signature other =
                signature(gfx::decodeJpeg(readCommitted(resource("IMAGE" + std::to_string(n) + ".jpg"))));
            EXPECT_LT(distance(preview, first), distance(preview, other)) << name << " against IMAGE" << n;
        }
    }
}

}  // namespace
}  // namespace mediatest
