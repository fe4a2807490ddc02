#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/dissolves/DissolveRig.h"

namespace {

constexpr int kCrossLines = 19;

struct CrossStart {
    int width, height;
    int crosses;
};

class CrossLineStart : public testing::TestWithParam<CrossStart> {};

TEST_P(CrossLineStart, DrawsIntervalThenCrossesPerTickThenAnOrderOverTheLargerSide) {
    const CrossStart& c = GetParam();
    DissolveRig rig(c.width, c.height);
    rig.random.script({3, 4});
    rig.start(kCrossLines);

    const TransitionState& state = rig.state();
    EXPECT_EQ(state.frameInterval, 13);
    EXPECT_EQ(rig.announcedInterval, 13);
    EXPECT_EQ(state.amountPerTick, 29);
    EXPECT_EQ(state.limit, c.crosses);
    EXPECT_EQ(state.progress, 0);
    EXPECT_EQ(rig.engine.currentEffect(), kCrossLines);

    const std::vector<int>& bounds = rig.random.bounds();
    ASSERT_GE(bounds.size(), 2u + c.crosses);
    EXPECT_EQ(bounds[0], 20);
    EXPECT_EQ(bounds[1], 25);
    for (std::size_t i = 2; i < bounds.size(); ++i) ASSERT_EQ(bounds[i], c.crosses);

    std::vector<int> sorted(state.order.begin(), state.order.begin() + c.crosses);
    std::sort(sorted.begin(), sorted.end());
    for (int line = 0; line < c.crosses; ++line) ASSERT_EQ(sorted[line], line);
}

INSTANTIATE_TEST_SUITE_P(Screens, CrossLineStart,
                         testing::Values(CrossStart{1024, 768, 1024}, CrossStart{1080, 1920, 1920},
                                         CrossStart{4800, 3000, 4800}));

TEST(CrossLineStep, DrawsTheColumnAndTheRowOfEachCrossInTheTableOrder) {
    DissolveRig rig(8, 3);
    // Line 0 -> slot 1; line 1 draws slot 1 again, then 2; line 2 -> slot 0; the rest their own.
    rig.random.script({0, 0, 1, 1, 2, 0, 3, 4, 5, 6, 7});
    rig.start(kCrossLines);
    ASSERT_EQ(rig.state().order, (std::vector<int>{2, 0, 1, 3, 4, 5, 6, 7}));

    // Lines 3 to 7 have no row on a screen 3 high: a column alone.
    const std::vector<gfx::Rect> expected{
        {2, 0, 3, 3}, {0, 0, 1, 3}, {1, 0, 2, 3}, {3, 0, 4, 3}, {4, 0, 5, 3}, {5, 0, 6, 3},
        {6, 0, 7, 3}, {7, 0, 8, 3}, {0, 2, 8, 3}, {0, 0, 8, 1}, {0, 1, 8, 2}};
    EXPECT_EQ(rig.tick(), expected);
}

TEST(CrossLineStep, On1024x768With25CrossesDrawsFor41TicksAndEndsOnThe42nd) {
    DissolveRig rig(1024, 768);
    rig.random.script({0, 0});
    rig.start(kCrossLines);
    for (int tick = 1; tick <= 41; ++tick) {
        const int before = rig.state().progress;
        rig.tick();
        ASSERT_TRUE(rig.engine.running()) << "tick " << tick;
        ASSERT_EQ(rig.state().progress - before, tick < 41 ? 25 : 24) << "tick " << tick;
    }
    EXPECT_TRUE(rig.tick().empty());
    EXPECT_FALSE(rig.engine.running());
    EXPECT_EQ(rig.engine.currentEffect(), 0);
}

}  // namespace
