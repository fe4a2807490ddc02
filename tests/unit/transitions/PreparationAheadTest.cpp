// The next picture prepared ahead, in slices, while no transition runs: the
// transition that then starts draws the same random numbers in the same
// order and shows the same frames as one prepared on the spot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/transitions/TransitionRig.h"

namespace {

struct Layout {
    const char* name;
    int randomPosition;
    int stretch;
    ScaleMode scale = ScaleMode::ToScreenShape;
};

struct AheadCase {
    Layout layout;
    int showFlag;
    int width;
    int height;
};

void PrintTo(const AheadCase& c, std::ostream* out) {
    *out << c.layout.name << (c.showFlag ? "+flag " : " ") << c.width << "x" << c.height;
}

void configure(TransitionRig& rig, const AheadCase& c) {
    rig.settings.RandomImagePosition = c.layout.randomPosition;
    rig.settings.StretchImagesToFit = c.layout.stretch;
    rig.settings.StretchMode = c.layout.scale;
    rig.settings.ShowFlag = c.showFlag;
    rig.pictures.flags.resize(1600, 116);
    for (int y = 0; y < 116; ++y)
        for (int x = 0; x < 1600; ++x) rig.pictures.flags.setPixel(x, y, gfx::rgb(x / 200 + 1, x % 200, y));
    rig.engine.clearScreen();
}

// Drives the slices to the end; returns how many there were.
int prepareAhead(TransitionRig& rig, const std::string& path) {
    rig.engine.prepareAhead(path);
    int slices = 0;
    while (rig.engine.prepareAheadSlice() && slices < 100000) ++slices;
    return slices + 1;
}

class PreparedAhead : public ::testing::TestWithParam<AheadCase> {};

// Effects that draw before the picture (move-in), after it (the row
// dissolve's order, the random blocks' marks) and not at all beyond their
// parameters (the curtains).
TEST_P(PreparedAhead, StartsTheSameTransitionAsPreparingOnTheSpot) {
    const AheadCase c = GetParam();
    for (const int effect : {1, 11, 17, 21}) {
        TransitionRig onTheSpot(c.width, c.height);
        TransitionRig ahead(c.width, c.height);
        configure(onTheSpot, c);
        configure(ahead, c);
        onTheSpot.random.fallback.seed(static_cast<unsigned>(effect));
        ahead.random.fallback.seed(static_cast<unsigned>(effect));
        ahead.pictures.screen.fill(ahead.pictures.screen.bounds(), kOldPicture);
        const gfx::Bitmap oldScreen = ahead.pictures.screen;

        prepareAhead(ahead, "photo.jpg");
        EXPECT_TRUE(ahead.random.asked.empty()) << effect << ": preparing ahead drew";
        EXPECT_TRUE(ahead.pictures.screen == oldScreen) << effect << ": the screen changed";
        EXPECT_FALSE(ahead.engine.preparingAhead());

        onTheSpot.start(effect);
        ahead.start(effect);
        EXPECT_EQ(ahead.decoder.calls, 1) << effect << ": decoded again at the start";
        EXPECT_EQ(ahead.random.asked, onTheSpot.random.asked) << effect;
        ASSERT_TRUE(ahead.pictures.composed == onTheSpot.pictures.composed) << effect;
        EXPECT_EQ(ahead.engine.flagPosition(), onTheSpot.engine.flagPosition()) << effect;
        int tick = 0;
        while (onTheSpot.engine.running()) {
            onTheSpot.engine.step();
            ahead.engine.step();
            ++tick;
            ASSERT_TRUE(ahead.pictures.screen == onTheSpot.pictures.screen)
                << effect << ": tick " << tick;
        }
        EXPECT_FALSE(ahead.engine.running()) << effect;
    }
}

constexpr Layout kStretch{"stretch", 0, 1};
constexpr Layout kRandom{"random", 1, 0};
constexpr Layout kPlain{"plain", 0, 0};
constexpr Layout kFilling{"filling", 0, 1, ScaleMode::FillScreen};
constexpr Layout kWhole{"whole", 0, 1, ScaleMode::WholePhotograph};

INSTANTIATE_TEST_SUITE_P(
    Layouts, PreparedAhead,
    ::testing::Values(AheadCase{kStretch, 1, 1920, 1080}, AheadCase{kStretch, 0, 1023, 767},
                      AheadCase{kStretch, 1, 640, 480}, AheadCase{kRandom, 1, 1280, 1024},
                      AheadCase{kRandom, 1, 1024, 768}, AheadCase{kRandom, 0, 1920, 1080},
                      AheadCase{kPlain, 1, 1280, 1024}, AheadCase{kPlain, 0, 800, 600},
                      AheadCase{kFilling, 1, 1920, 1080}, AheadCase{kFilling, 0, 1023, 767},
                      AheadCase{kWhole, 1, 1920, 1080}, AheadCase{kWhole, 0, 768, 1024},
                      AheadCase{kWhole, 1, 640, 480}));

TEST(PreparationAhead, LargeScreensArePreparedInManySlices) {
    TransitionRig rig(7680, 4320);
    rig.pictures.screen.fill(rig.pictures.screen.bounds(), kOldPicture);
    const int slices = prepareAhead(rig, "photo.jpg");
    EXPECT_GE(slices, 16) << "a stretch to 8K in one go would hold up the flag and input";
    rig.engine.startEffect(13, "photo.jpg");
    EXPECT_EQ(rig.decoder.calls, 1);
    rig.finish();
    EXPECT_EQ(rig.stalePixels(), 0);
    EXPECT_EQ(rig.pictures.screen.pixel(7679, 4319), PatternDecoder::at(1023, 767));
}

TEST(PreparationAhead, AnotherPictureAskedForIsPreparedOnTheSpot) {
    TransitionRig rig(1024, 768);
    prepareAhead(rig, "photo.jpg");
    rig.start(13, "other.jpg");
    EXPECT_EQ(rig.decoder.calls, 2);
    rig.finish();
    EXPECT_EQ(rig.stalePixels(), 0);
}

TEST(PreparationAhead, ChangedSettingsArePreparedOnTheSpot) {
    TransitionRig rig(1280, 1024);
    prepareAhead(rig, "photo.jpg");  // stretched
    rig.settings.StretchImagesToFit = 0;
    rig.start(13);
    EXPECT_EQ(rig.decoder.calls, 2);
    EXPECT_EQ(rig.pictures.composed.width(), 1024) << "placed as the settings now say";
}

TEST(PreparationAhead, NothingIsPreparedWhileATransitionShowsTheComposedPicture) {
    TransitionRig rig(800, 600);
    rig.start(13);
    rig.engine.step();
    const gfx::Bitmap composed = rig.pictures.composed;
    rig.engine.prepareAhead("other.jpg");
    EXPECT_FALSE(rig.engine.preparingAhead());
    EXPECT_FALSE(rig.engine.prepareAheadSlice());
    EXPECT_TRUE(rig.pictures.composed == composed);
    EXPECT_EQ(rig.decoder.calls, 1);
    rig.finish();
    EXPECT_EQ(rig.stalePixels(), 0);
}

TEST(PreparationAhead, ADamagedPhotographFailsAtTheStartAsOnTheSpot) {
    TransitionRig onTheSpot(1024, 768);
    TransitionRig ahead(1024, 768);
    onTheSpot.random.script = {0, 4, 7};  // direction, interval, step
    ahead.random.script = {0, 4, 7};
    prepareAhead(ahead, "missing");  // the error stays inside
    EXPECT_FALSE(ahead.engine.preparingAhead());
    EXPECT_TRUE(ahead.random.asked.empty());
    EXPECT_THROW(onTheSpot.engine.startEffect(11, "missing"), std::runtime_error);
    EXPECT_THROW(ahead.engine.startEffect(11, "missing"), std::runtime_error);
    EXPECT_EQ(ahead.random.asked, onTheSpot.random.asked);
    EXPECT_FALSE(ahead.engine.running());
}

TEST(PreparationAhead, ClearingTheScreenForgetsThePreparation) {
    TransitionRig rig(800, 600);
    prepareAhead(rig, "photo.jpg");
    rig.engine.clearScreen();  // a fresh, black composed picture
    rig.start(13);
    EXPECT_EQ(rig.decoder.calls, 2);
    rig.finish();
    EXPECT_EQ(rig.stalePixels(), 0);
}

}  // namespace

namespace {

// The photograph may land over the flag's corner; the flag stays on top,
// whether the picture was prepared ahead or on the spot.
TEST(PreparationAhead, TheFlagLiesOverAPhotographPlacedAtRandom) {
    for (const bool prepareFirst : {false, true}) {
        TransitionRig rig(1024, 768);
        configure(rig, {kRandom, 1, 1024, 768});
        if (prepareFirst) prepareAhead(rig, "photo.jpg");
        rig.random.script = {0, 0, 0, 223, 167};  // wipe kind, step, interval; x, y
        rig.start(13);
        ASSERT_EQ(rig.random.asked.size(), 5u);
        const gfx::Bitmap& composed = rig.pictures.composed;
        EXPECT_EQ(composed.pixel(804, 618), gfx::rgb(1, 0, 0)) << prepareFirst;
        EXPECT_EQ(composed.pixel(1003, 733), gfx::rgb(1, 199, 115)) << prepareFirst;
        EXPECT_EQ(composed.pixel(803, 618), PatternDecoder::at(803 - 223, 618 - 167)) << prepareFirst;
    }
}

}  // namespace
