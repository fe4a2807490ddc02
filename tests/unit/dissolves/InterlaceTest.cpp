#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/dissolves/DissolveRig.h"

namespace {

constexpr int kDownward = 23;
constexpr int kUpward = 24;
constexpr int kToTheRight = 25;
constexpr int kToTheLeft = 26;

struct InterlaceStart {
    int effect;
    int firstStrip;
};

class InterlaceStartState : public testing::TestWithParam<InterlaceStart> {};

TEST_P(InterlaceStartState, DrawsIntervalThenStripsPerTickAndBeginsTheFirstPass) {
    const InterlaceStart& c = GetParam();
    DissolveRig rig(800, 600);
    rig.random.script({19, 14});
    rig.start(c.effect);

    const TransitionState& state = rig.state();
    EXPECT_EQ(rig.random.bounds(), (std::vector<int>{20, 15}));
    EXPECT_EQ(state.frameInterval, 29);
    EXPECT_EQ(rig.announcedInterval, 29);
    EXPECT_EQ(state.amountPerTick, 24);
    EXPECT_EQ(state.progress, c.firstStrip);
    EXPECT_EQ(state.mode, 0);
    EXPECT_EQ(rig.engine.currentEffect(), c.effect);
}

INSTANTIATE_TEST_SUITE_P(Directions, InterlaceStartState,
                         testing::Values(InterlaceStart{kDownward, 0}, InterlaceStart{kUpward, 600},
                                         InterlaceStart{kToTheRight, 0},
                                         InterlaceStart{kToTheLeft, 800}));

struct InterlaceTicks {
    int effect;
    int width, height;
    int stripsDraw;
    int ticks;
};

class InterlaceTickCount : public testing::TestWithParam<InterlaceTicks> {};

TEST_P(InterlaceTickCount, ThreePassesThenAClosingTick) {
    const InterlaceTicks& c = GetParam();
    DissolveRig rig(c.width, c.height);
    rig.random.script({0, c.stripsDraw});
    rig.start(c.effect);
    EXPECT_EQ(rig.finish(), c.ticks);
    EXPECT_EQ(rig.engine.currentEffect(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, InterlaceTickCount,
                         testing::Values(InterlaceTicks{kDownward, 800, 600, 0, 31},
                                         InterlaceTicks{kDownward, 800, 600, 14, 16},
                                         InterlaceTicks{kUpward, 800, 600, 0, 32},
                                         InterlaceTicks{kToTheRight, 600, 800, 0, 31},
                                         InterlaceTicks{kToTheLeft, 600, 800, 0, 32}));

TEST(InterlaceStep, ChangesPassWithinTheTickAndDrawsAFullTickOfTheNewPass) {
    DissolveRig rig(800, 600);
    rig.random.script({0, 0});
    rig.start(kDownward);
    for (int tick = 1; tick <= 10; ++tick) rig.tick();

    const std::vector<gfx::Rect> changed = rig.tick();
    ASSERT_EQ(changed.size(), 10u);
    EXPECT_EQ(changed.front(), (gfx::Rect{0, 2, 800, 4}));
    EXPECT_EQ(changed.back(), (gfx::Rect{0, 56, 800, 58}));
    EXPECT_EQ(rig.state().mode, 1);
}

TEST(InterlaceStep, UpwardFirstStripLiesOutsideAndCountsAmongTheTicksStrips) {
    DissolveRig rig(800, 600);
    rig.random.script({0, 0});
    rig.start(kUpward);

    const std::vector<gfx::Rect> first = rig.tick();
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(first.front(), (gfx::Rect{0, 594, 800, 596}));

    for (int tick = 2; tick <= 10; ++tick) rig.tick();
    EXPECT_EQ(rig.tick(), (std::vector<gfx::Rect>{{0, 0, 800, 2}}));
    EXPECT_EQ(rig.state().mode, 0);
    EXPECT_EQ(rig.tick().front(), (gfx::Rect{0, 598, 800, 600}));
    EXPECT_EQ(rig.state().mode, 1);
}

TEST(InterlaceStep, ToTheLeftSweepsColumnsFromTheRightEdge) {
    DissolveRig rig(800, 600);
    rig.random.script({0, 0});
    rig.start(kToTheLeft);
    const std::vector<gfx::Rect> first = rig.tick();
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(first.front(), (gfx::Rect{794, 0, 796, 600}));
    EXPECT_EQ(first.back(), (gfx::Rect{746, 0, 748, 600}));
}

}  // namespace
