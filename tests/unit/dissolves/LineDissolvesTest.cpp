#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/dissolves/DissolveRig.h"

namespace {

constexpr int kRows = 17;
constexpr int kColumns = 18;

TEST(LineDissolveStart, DrawsIntervalThenLinesPerTickThenTheOrder) {
    for (const int effect : {kRows, kColumns}) {
        DissolveRig rig(640, 480);
        rig.random.script({5, 7});
        rig.start(effect);

        const int lines = effect == kRows ? 480 : 640;
        const TransitionState& state = rig.state();
        EXPECT_EQ(state.frameInterval, 15);
        EXPECT_EQ(rig.announcedInterval, 15);
        EXPECT_EQ(state.amountPerTick, 32);
        EXPECT_EQ(state.limit, lines);
        EXPECT_EQ(state.progress, 0);
        EXPECT_EQ(rig.engine.currentEffect(), effect);
        EXPECT_TRUE(rig.engine.running());

        const std::vector<int>& bounds = rig.random.bounds();
        ASSERT_GE(bounds.size(), 2u + lines);
        EXPECT_EQ(bounds[0], 20);
        EXPECT_EQ(bounds[1], 25);
        for (std::size_t i = 2; i < bounds.size(); ++i) ASSERT_EQ(bounds[i], lines);
    }
}

TEST(LineDissolveStart, PutsEachLineInTheFirstFreeSlotDrawn) {
    DissolveRig rig(8, 3);
    // Line 0 -> slot 2; line 1 draws slot 2 again (taken), then 0; line 2 -> slot 1.
    rig.random.script({0, 0, 2, 2, 0, 1});
    rig.start(kRows);
    EXPECT_EQ(rig.state().order, (std::vector<int>{1, 2, 0}));

    const std::vector<gfx::Rect> expected{{0, 1, 8, 2}, {0, 2, 8, 3}, {0, 0, 8, 1}};
    EXPECT_EQ(rig.tick(), expected);
    EXPECT_TRUE(rig.engine.running());
    EXPECT_TRUE(rig.tick().empty());
    EXPECT_FALSE(rig.engine.running());
}

struct LineTicks {
    int effect;
    int width, height;
    int linesPerTickDraw;
    int drawingTicks;
    int linesOnLastTick;
};

class LineDissolveTicks : public testing::TestWithParam<LineTicks> {};

TEST_P(LineDissolveTicks, RevealLinesPerTickThenTheRestThenClose) {
    const LineTicks& c = GetParam();
    DissolveRig rig(c.width, c.height);
    rig.random.script({0, c.linesPerTickDraw});
    rig.start(c.effect);
    const int linesPerTick = 25 + c.linesPerTickDraw;

    for (int tick = 1; tick <= c.drawingTicks; ++tick) {
        const std::size_t expected = tick < c.drawingTicks ? linesPerTick : c.linesOnLastTick;
        ASSERT_EQ(rig.tick().size(), expected) << "tick " << tick;
        ASSERT_TRUE(rig.engine.running());
    }
    EXPECT_TRUE(rig.tick().empty());
    EXPECT_FALSE(rig.engine.running());
    EXPECT_EQ(rig.engine.currentEffect(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, LineDissolveTicks,
                         testing::Values(LineTicks{kColumns, 1024, 768, 0, 41, 24},
                                         LineTicks{kColumns, 1024, 768, 24, 21, 44},
                                         LineTicks{kRows, 1024, 768, 0, 31, 18},
                                         LineTicks{kRows, 1024, 768, 24, 16, 33},
                                         LineTicks{kRows, 1080, 1920, 0, 77, 20},
                                         LineTicks{kColumns, 7680, 4320, 24, 157, 36}));

}  // namespace
