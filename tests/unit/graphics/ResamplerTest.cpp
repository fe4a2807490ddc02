// The smooth scaler against a double-precision reference of the same kernel,
// and where it puts a picture in proportion on screens of every shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "toolkit/graphics/Resampler.h"

namespace {

// Busy in every channel at every scale: noise over gradients, with hard edges.
gfx::Bitmap testPicture(int width, int height) {
    gfx::Bitmap picture(width, height);
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            const unsigned noise = state >> 24;
            const unsigned edge = ((x / 7 + y / 5) % 2) ? 255 : 0;
            picture.setPixel(x, y, gfx::rgb(noise, (x * 255) / std::max(width - 1, 1), edge));
        }
    return picture;
}

double catmullRom(double x) {
    x = std::fabs(x);
    if (x < 1) return 1.5 * x * x * x - 2.5 * x * x + 1;
    if (x < 2) return -0.5 * x * x * x + 2.5 * x * x - 4 * x + 2;
    return 0;
}

// Normalised weights over the source pixels for output pixel i of an axis.
std::vector<double> referenceWeights(int source, int start, int length, int i) {
    std::vector<double> weights(static_cast<std::size_t>(source), 0.0);
    const double centre = (i - start + 0.5) * source / length - 0.5;
    const double scale = std::min(1.0, static_cast<double>(length) / source);
    const double radius = 2 / scale;
    double sum = 0;
    for (int j = static_cast<int>(std::floor(centre - radius)); j <= static_cast<int>(std::ceil(centre + radius)); ++j) {
        const double w = catmullRom((j - centre) * scale);
        weights[static_cast<std::size_t>(std::clamp(j, 0, source - 1))] += w;
        sum += w;
    }
    for (double& w : weights) w /= sum;
    return weights;
}

struct ScaleCase {
    const char* name;
    int sourceWidth, sourceHeight;
    int targetWidth, targetHeight;
    gfx::Rect placed;
    // The rows compared (all of them for small targets).
    std::vector<int> rows;
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

std::vector<int> allRows(int height) {
    std::vector<int> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) rows[static_cast<std::size_t>(y)] = y;
    return rows;
}

class AgainstReference : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(AgainstReference, EveryChannelIsWithinOneOfTheExactFilter) {
    const ScaleCase& c = GetParam();
    const gfx::Bitmap source = testPicture(c.sourceWidth, c.sourceHeight);
    gfx::Bitmap target(c.targetWidth, c.targetHeight, gfx::rgb(1, 2, 3));
    const gfx::Resampler scaler(c.sourceWidth, c.sourceHeight, c.placed, c.targetWidth, c.targetHeight);
    const gfx::Rect covered = scaler.covered();
    ASSERT_EQ(covered, c.placed.intersected(target.bounds()));

    std::vector<std::vector<double>> columnWeights;
    for (int x = covered.left; x < covered.right; ++x)
        columnWeights.push_back(referenceWeights(c.sourceWidth, c.placed.left, c.placed.width(), x));

    int worst = 0;
    std::vector<double> middle(static_cast<std::size_t>(c.sourceWidth) * 3);
    for (const int y : c.rows) {
        scaler.draw(source, target, y, y + 1);
        if (y < covered.top || y >= covered.bottom) {
            for (int x = 0; x < c.targetWidth; ++x)
                ASSERT_EQ(target.pixel(x, y), gfx::rgb(1, 2, 3)) << "row " << y << " is not the scaler's";
            continue;
        }
        const std::vector<double> rowWeights =
            referenceWeights(c.sourceHeight, c.placed.top, c.placed.height(), y);
        std::fill(middle.begin(), middle.end(), 0.0);
        for (int sy = 0; sy < c.sourceHeight; ++sy) {
            const double w = rowWeights[static_cast<std::size_t>(sy)];
            if (w == 0) continue;
            for (int sx = 0; sx < c.sourceWidth; ++sx) {
                const gfx::Pixel p = source.pixel(sx, sy);
                middle[static_cast<std::size_t>(sx) * 3] += w * gfx::redOf(p);
                middle[static_cast<std::size_t>(sx) * 3 + 1] += w * gfx::greenOf(p);
                middle[static_cast<std::size_t>(sx) * 3 + 2] += w * gfx::blueOf(p);
            }
        }
        for (int x = 0; x < c.targetWidth; ++x) {
            if (x < covered.left || x >= covered.right) {
                ASSERT_EQ(target.pixel(x, y), gfx::rgb(1, 2, 3)) << "column " << x << " is not the scaler's";
                continue;
            }
            const std::vector<double>& weights = columnWeights[static_cast<std::size_t>(x - covered.left)];
            double channel[3] = {0, 0, 0};
            for (int sx = 0; sx < c.sourceWidth; ++sx)
                for (int k = 0; k < 3; ++k)
                    channel[k] += weights[static_cast<std::size_t>(sx)] * middle[static_cast<std::size_t>(sx) * 3 + k];
            const gfx::Pixel p = target.pixel(x, y);
            const unsigned got[3] = {gfx::redOf(p), gfx::greenOf(p), gfx::blueOf(p)};
            for (int k = 0; k < 3; ++k) {
                const int expected = static_cast<int>(std::lround(std::clamp(channel[k], 0.0, 255.0)));
                worst = std::max(worst, std::abs(expected - static_cast<int>(got[k])));
            }
        }
        ASSERT_LE(worst, 1) << "row " << y;
    }
    EXPECT_LE(worst, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, AgainstReference,
    ::testing::Values(
        // 1024 x 768 onto 1920 x 1080 filled (1.875x) and whole.
        ScaleCase{"up 1.875x, filling", 1024, 768, 1920, 1080, {0, -180, 1920, 1260}, {0, 1, 2, 539, 540, 1078, 1079}},
        ScaleCase{"up 1.40625x, whole", 1024, 768, 1920, 1080, {240, 0, 1680, 1080}, {0, 1, 700, 1079}},
        // 3840 x 2160 filled: 3.75x.
        ScaleCase{"up 3.75x, filling", 1024, 768, 3840, 2160, {0, -360, 3840, 2520}, {0, 3, 1080, 2159}},
        ScaleCase{"down to 640 x 480", 1024, 768, 640, 480, {0, 0, 640, 480}, {0, 1, 2, 239, 477, 478, 479}},
        ScaleCase{"down to a portrait 768 x 1024, whole", 1024, 768, 768, 1024, {0, 224, 768, 800},
                  {0, 224, 225, 500, 799, 800, 1023}},
        ScaleCase{"down to a portrait 768 x 1024, filling", 1024, 768, 768, 1024, {-299, 0, 1066, 1024},
                  {0, 1, 511, 1023}},
        ScaleCase{"odd sizes up", 37, 23, 101, 67, {-3, 2, 97, 65}, allRows(67)},
        ScaleCase{"odd sizes down", 211, 97, 59, 31, {1, 0, 58, 31}, allRows(31)},
        ScaleCase{"far down", 1024, 768, 10, 8, {0, 0, 10, 8}, allRows(8)},
        ScaleCase{"one pixel", 1024, 768, 1, 1, {0, 0, 1, 1}, allRows(1)},
        ScaleCase{"one pixel source", 1, 1, 5, 3, {0, 0, 5, 3}, allRows(3)},
        ScaleCase{"a 8000 x 8000 target", 64, 48, 8000, 8000, {0, 1000, 8000, 7000}, {0, 999, 1000, 1001, 4000, 6998, 6999, 7999}}));

TEST(Resampler, AFlatPictureStaysFlatAtEverySize) {
    const gfx::Pixel colour = gfx::rgb(200, 13, 255);
    const gfx::Bitmap source(1024, 768, colour);
    for (const auto& [w, h] : {std::pair{1920, 1080}, {3840, 2160}, {640, 480}, {333, 251}, {1, 1}}) {
        gfx::Bitmap target(w, h);
        const gfx::Resampler scaler(1024, 768, {0, 0, w, h}, w, h);
        scaler.draw(source, target, 0, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ASSERT_EQ(target.pixel(x, y), colour) << w << "x" << h << " at " << x << "," << y;
    }
}

TEST(Resampler, DrawingInBandsGivesTheSameBytesAsAtOnce) {
    const gfx::Bitmap source = testPicture(1024, 768);
    const gfx::Rect placed{0, -180, 1920, 1260};
    const gfx::Resampler scaler(1024, 768, placed, 1920, 1080);
    gfx::Bitmap whole(1920, 1080), banded(1920, 1080);
    scaler.draw(source, whole, 0, 1080);
    banded.clearDamage();
    for (int top = -5; top < 1090; top += 37) scaler.draw(source, banded, top, top + 37);
    EXPECT_TRUE(whole == banded);
    ASSERT_FALSE(banded.damage().empty());
    EXPECT_EQ(banded.damage().front(), (gfx::Rect{0, 0, 1920, 32}));
}

TEST(Resampler, TheVectorPathGivesThePlainPathsBytes) {
    if (!gfx::Resampler::hasSse2()) GTEST_SKIP() << "this processor has no SSE2";
    const gfx::Bitmap source = testPicture(1024, 768);
    struct Case {
        int width, height;
        gfx::Rect placed;
    };
    for (const Case& c : {Case{1920, 1080, {0, -180, 1920, 1260}}, Case{1920, 1080, {240, 0, 1680, 1080}},
                          Case{3840, 2160, {0, -360, 3840, 2520}}, Case{768, 1024, {0, 224, 768, 800}},
                          Case{640, 480, {0, 0, 640, 480}}, Case{333, 97, {-7, 3, 330, 96}},
                          Case{3, 2, {0, 0, 3, 2}}, Case{10, 7, {0, 0, 10, 7}}}) {
        const gfx::Resampler scaler(1024, 768, c.placed, c.width, c.height);
        gfx::Bitmap plain(c.width, c.height), vector(c.width, c.height);
        scaler.draw(source, plain, 0, c.height, gfx::Resampler::Path::Plain);
        scaler.draw(source, vector, 0, c.height, gfx::Resampler::Path::Sse2);
        EXPECT_TRUE(plain == vector) << c.width << "x" << c.height;
    }
}

TEST(Resampler, RefusesWhatItCannotScale) {
    EXPECT_THROW(gfx::Resampler(0, 768, {0, 0, 10, 10}, 10, 10), std::invalid_argument);
    EXPECT_THROW(gfx::Resampler(1024, 768, {5, 5, 5, 10}, 10, 10), std::invalid_argument);
    const gfx::Resampler scaler(4, 4, {0, 0, 8, 8}, 8, 8);
    gfx::Bitmap wrongSource(5, 4), source(4, 4), wrongTarget(8, 9);
    gfx::Bitmap target(8, 8);
    EXPECT_THROW(scaler.draw(wrongSource, target, 0, 8), std::invalid_argument);
    EXPECT_THROW(scaler.draw(source, wrongTarget, 0, 8), std::invalid_argument);
    // Entirely off the target: nothing to draw, and nothing drawn.
    const gfx::Resampler offTarget(4, 4, {20, 0, 28, 8}, 8, 8);
    EXPECT_TRUE(offTarget.covered().empty());
    target.clearDamage();
    offTarget.draw(source, target, 0, 8);
    EXPECT_TRUE(target.damage().empty());
}

struct ScreenShape {
    const char* name;
    int width, height;
};

void PrintTo(const ScreenShape& s, std::ostream* out) { *out << s.name; }

class InProportion : public ::testing::TestWithParam<ScreenShape> {};

// |a/b - c/d| within what a pixel's rounding allows on the shorter side.
void expectProportion(const gfx::Rect& r) {
    const double ratio = static_cast<double>(r.width()) / r.height();
    const double slack = 1.0 / std::min(r.width(), r.height()) * 2;
    EXPECT_NEAR(ratio, 4.0 / 3.0, slack) << r.width() << "x" << r.height();
}

TEST_P(InProportion, FillingCoversTheScreenAndKeepsTheMiddle) {
    const ScreenShape s = GetParam();
    const gfx::Rect r = gfx::coveringRect(1024, 768, s.width, s.height);
    expectProportion(r);
    EXPECT_TRUE(r.left <= 0 && r.top <= 0 && r.right >= s.width && r.bottom >= s.height);
    EXPECT_TRUE(r.width() == s.width || r.height() == s.height) << "scaled no further than it must";
    // The cut is shared evenly by the two sides, within a pixel.
    EXPECT_LE(std::abs(-r.left - (r.right - s.width)), 1);
    EXPECT_LE(std::abs(-r.top - (r.bottom - s.height)), 1);
}

TEST_P(InProportion, WholeTouchesTwoOppositeEdgesAndIsCentred) {
    const ScreenShape s = GetParam();
    const gfx::Rect r = gfx::fittingRect(1024, 768, s.width, s.height);
    expectProportion(r);
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= s.width && r.bottom <= s.height);
    EXPECT_TRUE((r.left == 0 && r.right == s.width) || (r.top == 0 && r.bottom == s.height));
    EXPECT_LE(std::abs(r.left - (s.width - r.right)), 1);
    EXPECT_LE(std::abs(r.top - (s.height - r.bottom)), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, InProportion,
                         ::testing::Values(ScreenShape{"16:9", 1920, 1080}, ScreenShape{"16:9 4K", 3840, 2160},
                                           ScreenShape{"16:10", 1920, 1200}, ScreenShape{"21:9", 2560, 1080},
                                           ScreenShape{"4:3", 1024, 768}, ScreenShape{"4:3 large", 1600, 1200},
                                           ScreenShape{"5:4", 1280, 1024}, ScreenShape{"portrait", 768, 1024},
                                           ScreenShape{"portrait 16:9", 1080, 1920},
                                           ScreenShape{"small", 640, 480}));

TEST(InProportion, KnownPlaces) {
    EXPECT_EQ(gfx::fittingRect(1024, 768, 1920, 1080), (gfx::Rect{240, 0, 1680, 1080}));
    EXPECT_EQ(gfx::coveringRect(1024, 768, 1920, 1080), (gfx::Rect{0, -180, 1920, 1260}));
    EXPECT_EQ(gfx::fittingRect(1024, 768, 768, 1024), (gfx::Rect{0, 224, 768, 800}));
    EXPECT_EQ(gfx::coveringRect(1024, 768, 1024, 768), (gfx::Rect{0, 0, 1024, 768}));
    EXPECT_EQ(gfx::fittingRect(1024, 768, 1024, 768), (gfx::Rect{0, 0, 1024, 768}));
}

}  // namespace
