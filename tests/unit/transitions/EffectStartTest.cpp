// What each start operation draws, in which order, and the first ticks and
// tick counts that follow from it.

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "tests/unit/transitions/TransitionRig.h"

namespace {

// Starts effects from scripted random draws and follows what those draws determine. A case lists
// the draws, the ranges that start must ask for in the same order, and the state that must result;
// mode 0 means the mode is not compared. The script has to be loaded before start, because start
// consumes it. Later tests either run an effect to its end and compare the tick count with a
// formula, or step a few ticks and compare screen pixels with the composed picture.
struct StartCase {
    int effect;
    std::deque<int> draws;
    std::vector<int> asked;  // the ranges asked for, in order
    int amountPerTick;
    int frameInterval;
    std::array<int, 5> kinds;
    int mode;
    int storedIndex;
};

class StartDraws : public ::testing::TestWithParam<StartCase> {};

// Amount and interval are each a base plus a draw: effect 1 turns draws 5 and 7 into pitch 3 + 5 =
// 8 and interval 20 + 7 = 27 ms. Effects 8 to 10 draw the interval first, so 3 and 4 give 13 ms
// and step 7. Effects 13 to 16 ask for 20 twice, so only the resulting values show which of the
// two is drawn first.
TEST_P(StartDraws, DrawInOrderAndFillTheState) {
    const StartCase& c = GetParam();
    TransitionRig rig(1024, 768);
    int interval = 0;
    // Must be set before start, which reports the interval through it.
    rig.engine.onFrameInterval = [&](int ms) { interval = ms; };
    rig.random.script = c.draws;
    rig.start(c.effect);
    const TransitionState& st = rig.engine.state();
    EXPECT_EQ(rig.random.asked, c.asked);
    EXPECT_EQ(st.amountPerTick, c.amountPerTick);
    EXPECT_EQ(interval, c.frameInterval);
    EXPECT_EQ(st.frameInterval, c.frameInterval);
    EXPECT_EQ(st.kinds, c.kinds);
    if (c.mode) {
        EXPECT_EQ(st.mode, c.mode);
    }
    EXPECT_EQ(rig.engine.currentEffect(), c.storedIndex);
    EXPECT_TRUE(rig.engine.running());
}

// Slots 1 to 4 of kinds serve the curtains, slot 0 the move-ins and wipes. In effect 5 the last
// four draws 1, 0, 0, 1 pick from kinds 1/2, 3/4, 1/2 and 3/4, giving 2, 3, 1, 4.
INSTANTIATE_TEST_SUITE_P(
    Effects1To16, StartDraws,
    ::testing::Values(
        StartCase{1, {5, 7, 1}, {60, 30, 2}, 8, 27, {0, 2, 0, 0, 0}, 0, 1},
        StartCase{2, {0, 29, 0}, {60, 30, 2}, 3, 69, {0, 3, 0, 0, 0}, 0, 1},
        StartCase{3, {59, 0}, {60, 30}, 62, 40, {0, 1, 2, 0, 0}, 0, 1},
        StartCase{4, {1, 1}, {60, 30}, 4, 41, {0, 3, 4, 0, 0}, 0, 1},
        StartCase{5, {9, 2, 1, 0, 0, 1}, {10, 30, 2, 2, 2, 2}, 14, 42, {0, 2, 3, 1, 4}, 0, 1},
        StartCase{6, {19, 0, 0, 1, 1, 0}, {20, 30, 2, 2, 2, 2}, 44, 40, {0, 1, 4, 2, 3}, 0, 1},
        StartCase{7, {0, 29, 0, 0, 0, 0}, {20, 30, 2, 2, 2, 2}, 190, 69, {0, 1, 3, 1, 3}, 0, 1},
        StartCase{8, {3, 4}, {10, 30}, 7, 13, {}, 1, 8},
        StartCase{9, {9, 29}, {10, 30}, 32, 19, {}, 2, 8},
        StartCase{10, {0, 0}, {10, 30}, 3, 10, {}, 3, 8},
        StartCase{11, {1, 14, 19}, {2, 15, 20}, 22, 24, {2, 0, 0, 0, 0}, 0, 12},
        StartCase{12, {0, 0, 0}, {2, 15, 20}, 3, 10, {3, 0, 0, 0, 0}, 0, 12},
        StartCase{13, {1, 19, 0}, {2, 20, 20}, 29, 8, {4, 0, 0, 0, 0}, 0, 13},
        StartCase{14, {0, 0, 19}, {2, 20, 20}, 10, 27, {1, 0, 0, 0, 0}, 0, 13},
        StartCase{15, {3, 5, 5}, {4, 20, 20}, 15, 13, {8, 0, 0, 0, 0}, 0, 13},
        StartCase{16, {1, 2, 3}, {2, 20, 20}, 12, 11, {10, 0, 0, 0, 0}, 0, 13}));

// The 800 x 600 cut leaves 1024 - 800 = 224 and 768 - 600 = 168 as ranges, x before y, after
// effect 11's direction, interval and step.
TEST(StartDraws, RandomPlacementIsDrawnAfterTheEffectsOwnValues) {
    TransitionRig rig(1024, 768);
    rig.settings.StretchImagesToFit = 0;
    rig.settings.RandomImagePosition = 1;
    rig.start(11);
    EXPECT_EQ(rig.random.asked, (std::vector<int>{2, 15, 20, 224, 168}));
}

// Runs an effect with the given draws on a screen of the given size.
int ticksOf(int effect, std::deque<int> draws, int width = 1024, int height = 768) {
    TransitionRig rig(width, height);
    rig.random.script = std::move(draws);
    rig.start(effect);
    return rig.finish();
}

// The strip width grows by one per tick from -1, and the tick on which it equals the pitch only
// closes: pitch 3 gives -1, 0, 1, 2, 3, hence five ticks. Effects 3 and 4 draw two values and
// leave the third zero unused.
TEST(TickCounts, CurtainsLastPitchPlusTwoTicks) {
    for (int effect = 1; effect <= 4; ++effect) EXPECT_EQ(ticksOf(effect, {0, 0, 0}), 5) << effect;
    EXPECT_EQ(ticksOf(1, {59, 0, 0}), 64);
    EXPECT_EQ(ticksOf(5, {0, 0, 0, 0, 0, 0}), 7);
    EXPECT_EQ(ticksOf(6, {19, 0, 0, 0, 0, 0}), 46);
    EXPECT_EQ(ticksOf(7, {19, 0, 0, 0, 0, 0}), 211);
}

TEST(TickCounts, LargeBlocksOn1024WideScreenHaveSixGridPositions) {
    for (int draw : {0, 10, 19}) {
        TransitionRig rig(1024, 768);
        rig.random.script = {draw, 0, 0, 0, 0, 0};
        rig.start(7);
        EXPECT_EQ(rig.engine.state().limit, 5) << "pitch " << 190 + draw;
    }
}

// Progress starts one step below zero, so one extra tick goes to progress 0 and one to closing.
// Limit 512 with step 3 takes (512 + 2) / 3 = 171 steps, 173 ticks in all.
TEST(TickCounts, EdgeEffectsLastCeilOfLimitOverStepPlusTwo) {
    struct Case {
        int effect;
        std::deque<int> draws;
        int limit;
        int step;
    };
    const Case cases[] = {
        {8, {0, 0}, 512, 3},       {8, {0, 29}, 512, 32},      {9, {0, 4}, 384, 7},
        {10, {0, 29}, 384, 32},    {11, {0, 0, 0}, 1024, 3},   {11, {1, 0, 4}, 1024, 7},
        {11, {0, 0, 19}, 1024, 22}, {12, {1, 0, 2}, 768, 5},   {13, {0, 0, 0}, 1024, 10},
        {14, {1, 19, 0}, 768, 29}, {15, {2, 3, 0}, 1024, 13},  {16, {0, 19, 0}, 1024, 29},
    };
    for (const Case& c : cases) {
        const int expected = (c.limit + c.step - 1) / c.step + 2;
        EXPECT_EQ(ticksOf(c.effect, c.draws), expected) << "effect " << c.effect << " step " << c.step;
    }
}

// Pixels of a column (or row) of the screen that show the new picture.
int shownInColumn(const TransitionRig& rig, int x) {
    // Equal pixels count as shown, so the old screen contents must differ from the new picture for
    // the count to mean anything.
    int shown = 0;
    for (int y = 0; y < rig.pictures.screen.height(); ++y)
        shown += rig.pictures.screen.pixel(x, y) == rig.pictures.composed.pixel(x, y);
    return shown;
}
int shownInRow(const TransitionRig& rig, int y) {
    int shown = 0;
    for (int x = 0; x < rig.pictures.screen.width(); ++x)
        shown += rig.pictures.screen.pixel(x, y) == rig.pictures.composed.pixel(x, y);
    return shown;
}

TEST(FirstSteps, RightwardCurtainShowsTheColumnLeftOfEveryGridLine) {
    TransitionRig rig(1024, 768);
    rig.random.script = {2, 0, 0};  // pitch 5, rightward
    rig.start(1);
    rig.engine.step();
    for (int x = 0; x < 1024; ++x)
        ASSERT_EQ(shownInColumn(rig, x), x % 5 == 4 ? 768 : 0) << "column " << x;
    rig.engine.step();  // strip width 0: nothing new
    EXPECT_EQ(rig.stalePixels(), 1024LL * 768 - 204 * 768);
    rig.engine.step();  // strips one pixel wide from every grid line
    for (int x = 0; x < 1024; ++x)
        ASSERT_EQ(shownInColumn(rig, x), x % 5 == 4 || x % 5 == 0 ? 768 : 0) << "column " << x;
}

// An upward strip spans p - w to p, so width -1 covers row p itself, and row 0 is among the first
// shown.
TEST(FirstSteps, UpwardCurtainShowsTheRowOnEveryGridLine) {
    TransitionRig rig(1024, 768);
    rig.random.script = {7, 0, 1};  // pitch 10, upward
    rig.start(2);
    rig.engine.step();
    for (int y = 0; y < 768; ++y) ASSERT_EQ(shownInRow(rig, y), y % 10 == 0 ? 1024 : 0) << y;
}

// Progress is 0 on this tick: the bands reach 0 pixels from the middle, and the rectangles of
// effects 15 and 16 have an edge of length 0.
TEST(FirstSteps, OutwardWipesAndSquaresShowNothingOnTheFirstTick) {
    for (int effect : {8, 9, 10, 15, 16}) {
        TransitionRig rig(1024, 768);
        rig.start(effect);
        rig.engine.step();
        EXPECT_EQ(rig.stalePixels(), 1024LL * 768) << "effect " << effect;
        EXPECT_TRUE(rig.engine.running());
    }
}

// Downward, the band starts at the progress, so progress 0 covers rows 0 to 14. Upward, it starts
// at 768 minus the progress: just below the screen at first, then at row 753.
TEST(FirstSteps, DownwardWipeShowsItsFirstBandAtOnceUpwardOnlyOnTheSecondTick) {
    TransitionRig down(1024, 768);
    down.random.script = {0, 5, 0};  // kind 1, band of 15 rows
    down.start(14);
    down.engine.step();
    for (int y = 0; y < 768; ++y) ASSERT_EQ(shownInRow(down, y), y < 15 ? 1024 : 0) << y;

    TransitionRig up(1024, 768);
    up.random.script = {1, 5, 0};  // kind 2
    up.start(14);
    up.engine.step();
    EXPECT_EQ(up.stalePixels(), 1024LL * 768);
    up.engine.step();
    for (int y = 0; y < 768; ++y) ASSERT_EQ(shownInRow(up, y), y >= 753 ? 1024 : 0) << y;
}

// With step 7 the progress reaches 1022 or 763, and a full step more would give 1029 or 770; it
// has to stop at 1024 or 768 for the picture to land in place.
TEST(MoveIn, UnevenLimitStillEndsExactlyInPlace) {
    for (int direction = 0; direction < 2; ++direction) {
        TransitionRig rig(1024, 768);
        rig.random.script = {direction, 0, 4};  // step 7: 1024 and 768 are no multiples
        // Direction 0 runs effect 11 from the left, direction 1 runs effect 12 with its second
        // kind.
        rig.start(12 - (direction == 0 ? 1 : 0));
        rig.finish();
        EXPECT_EQ(rig.stalePixels(), 0);
    }
}

TEST(MoveIn, PictureSlidesInFromTheLeftEdge) {
    TransitionRig rig(1024, 768);
    rig.random.script = {0, 0, 7};  // from the left, step 10
    rig.start(11);
    rig.engine.step();
    rig.engine.step();
    rig.engine.step();  // c = 20: the right-most 20 columns at the left edge
    EXPECT_EQ(rig.pictures.screen.pixel(0, 100), rig.pictures.composed.pixel(1004, 100));
    EXPECT_EQ(rig.pictures.screen.pixel(19, 100), rig.pictures.composed.pixel(1023, 100));
    EXPECT_EQ(rig.pictures.screen.pixel(20, 100), kOldPicture);
}

// At progress 384 the horizontal band covers rows 0 to 767, while the vertical one spans only
// columns 128 to 895. Half the height is therefore enough as the limit on this screen.
TEST(OutwardWipes, CrossEndsWhenTheHorizontalBandCoversTheHeight) {
    TransitionRig rig(1024, 768);
    rig.random.script = {0, 0};  // step 3
    rig.start(10);
    EXPECT_EQ(rig.engine.state().limit, 384);
    rig.finish();
    EXPECT_EQ(rig.engine.state().progress, 384);
    EXPECT_EQ(rig.stalePixels(), 0);
}

}  // namespace
