// Photographs scaled in proportion: the whole screen covered, or the whole
// photograph with black bars; and where scaling is not asked for, the mode
// changes nothing.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/unit/transitions/TransitionRig.h"
#include "toolkit/graphics/Resampler.h"

namespace {

struct Screen {
    const char* name;
    int width, height;
};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }

// What the scaler alone makes of the photograph on this screen.
gfx::Bitmap scaledAlone(const gfx::Rect& placed, int width, int height) {
    PatternDecoder decoder;
    const gfx::Bitmap photograph = decoder.decode("photo.jpg");
    gfx::Bitmap screen(width, height);
    gfx::Resampler(kSourceWidth, kSourceHeight, placed, width, height).draw(photograph, screen, 0, height);
    return screen;
}

void prepareOnto(TransitionRig& rig, ScaleMode mode, gfx::Pixel leftOver) {
    rig.settings.StretchMode = mode;
    rig.settings.ShowFlag = 0;
    // Whatever the composed picture held before must not show through.
    rig.pictures.composed.fill(rig.pictures.composed.bounds(), leftOver);
    rig.start(13);
}

class ScaleModes : public ::testing::TestWithParam<Screen> {};

TEST_P(ScaleModes, FillingCoversEveryPixelWithTheScaledMiddle) {
    const Screen s = GetParam();
    TransitionRig rig(s.width, s.height);
    prepareOnto(rig, ScaleMode::FillScreen, kOldPicture);
    const gfx::Rect placed = gfx::coveringRect(kSourceWidth, kSourceHeight, s.width, s.height);
    EXPECT_TRUE(rig.pictures.composed == scaledAlone(placed, s.width, s.height));
    for (const int y : {0, s.height / 2, s.height - 1})
        for (const int x : {0, s.width / 2, s.width - 1})
            EXPECT_GE(gfx::blueOf(rig.pictures.composed.pixel(x, y)), 0x60u) << x << "," << y;
}

TEST_P(ScaleModes, TheWholePhotographLiesBetweenBlackBars) {
    const Screen s = GetParam();
    TransitionRig rig(s.width, s.height);
    prepareOnto(rig, ScaleMode::WholePhotograph, kOldPicture);
    const gfx::Rect placed = gfx::fittingRect(kSourceWidth, kSourceHeight, s.width, s.height);
    const gfx::Bitmap& composed = rig.pictures.composed;
    const gfx::Bitmap alone = scaledAlone(placed, s.width, s.height);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const bool inside = x >= placed.left && x < placed.right && y >= placed.top && y < placed.bottom;
            if (inside)
                ASSERT_EQ(composed.pixel(x, y), alone.pixel(x, y)) << x << "," << y;
            else
                ASSERT_EQ(composed.pixel(x, y), gfx::kBlack) << x << "," << y;
        }
    // The picture's own last row and column are the photograph's, not a bar's.
    EXPECT_GE(gfx::blueOf(composed.pixel(placed.right - 1, placed.bottom - 1)), 0x60u);
    EXPECT_GE(gfx::blueOf(composed.pixel(placed.left, placed.top)), 0x60u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScaleModes,
                         ::testing::Values(Screen{"16:9", 1920, 1080}, Screen{"16:10", 1680, 1050},
                                           Screen{"21:9", 2560, 1080}, Screen{"4:3", 1024, 768},
                                           Screen{"5:4", 1280, 1024}, Screen{"portrait", 768, 1024},
                                           Screen{"small", 640, 480}, Screen{"odd", 1023, 767}));

TEST(ScaleModes, BarsOf240PixelsBesideAPhotographOn1920x1080) {
    TransitionRig rig(1920, 1080);
    prepareOnto(rig, ScaleMode::WholePhotograph, kOldPicture);
    const gfx::Bitmap& composed = rig.pictures.composed;
    for (const int y : {0, 540, 1079}) {
        EXPECT_EQ(composed.pixel(239, y), gfx::kBlack);
        EXPECT_NE(composed.pixel(240, y), gfx::kBlack);
        EXPECT_NE(composed.pixel(1679, y), gfx::kBlack);
        EXPECT_EQ(composed.pixel(1680, y), gfx::kBlack);
    }
}

// The mode is a way of scaling: placed plainly or at random, the photograph
// is laid out as it always was.
TEST(ScaleModes, OnlyScaledPhotographsHearOfTheMode) {
    struct Case {
        int random, stretch;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}}) {
        TransitionRig asBefore(1280, 1024), withMode(1280, 1024);
        for (TransitionRig* rig : {&asBefore, &withMode}) {
            rig->settings.RandomImagePosition = c.random;
            rig->settings.StretchImagesToFit = c.stretch;
            rig->random.fallback.seed(7);
        }
        withMode.settings.StretchMode = ScaleMode::WholePhotograph;
        asBefore.start(13);
        withMode.start(13);
        EXPECT_TRUE(asBefore.pictures.composed == withMode.pictures.composed) << c.random;
        EXPECT_EQ(asBefore.random.asked, withMode.random.asked);
    }
}

}  // namespace
