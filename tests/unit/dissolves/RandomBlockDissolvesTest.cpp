#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/dissolves/DissolveRig.h"

namespace {

constexpr int kLarge = 20;
constexpr int kMedium = 21;
constexpr int kSmall = 22;

int cellsShown(const TransitionState& state) {
    const int grid = state.amountPerTick;
    int shown = 0;
    for (int row = 1; row <= grid; ++row)
        for (int column = 1; column <= grid; ++column) shown += state.marks.at(column, row);
    return shown;
}

struct BlockStart {
    int effect;
    int intervalDraw, gridDraw, cellsDraw;
    std::vector<int> bounds;
    int interval, grid, extraCells;
};

class RandomBlockStart : public testing::TestWithParam<BlockStart> {};

TEST_P(RandomBlockStart, DrawsIntervalGridAndCellsPerTickMadeEvenAndOdd) {
    const BlockStart& c = GetParam();
    DissolveRig rig(640, 480);
    rig.random.script({c.intervalDraw, c.gridDraw, c.cellsDraw});
    rig.start(c.effect);

    const TransitionState& state = rig.state();
    EXPECT_EQ(rig.random.bounds(), c.bounds);
    EXPECT_EQ(state.frameInterval, c.interval);
    EXPECT_EQ(rig.announcedInterval, c.interval);
    EXPECT_EQ(state.amountPerTick, c.grid);
    EXPECT_EQ(state.mode, c.extraCells);
    EXPECT_EQ(state.limit, c.grid * c.grid);
    EXPECT_EQ(state.progress, 0);
    EXPECT_EQ(state.cellWidth, 640 / c.grid + 1);
    EXPECT_EQ(state.cellHeight, 480 / c.grid + 1);
    EXPECT_EQ(cellsShown(state), 0);
    EXPECT_EQ(rig.engine.currentEffect(), kLarge);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RandomBlockStart,
    testing::Values(BlockStart{kLarge, 0, 0, 0, {50, 2, 1}, 100, 4, 1},
                    BlockStart{kLarge, 49, 1, 0, {50, 2, 1}, 149, 4, 1},
                    BlockStart{kMedium, 0, 0, 0, {40, 15, 10}, 10, 12, 11},
                    BlockStart{kMedium, 39, 14, 9, {40, 15, 10}, 49, 26, 19},
                    BlockStart{kMedium, 5, 1, 1, {40, 15, 10}, 15, 14, 11},
                    BlockStart{kSmall, 0, 0, 0, {40, 32, 25}, 10, 32, 21},
                    BlockStart{kSmall, 39, 31, 24, {40, 32, 25}, 49, 62, 45}));

TEST(RandomBlockStep, DrawsColumnThenRowAndRedrawsCellsAlreadyShown) {
    DissolveRig rig(400, 300);
    // 4 x 4 grid of 101 x 76 cells, two cells a tick.
    rig.random.script({0, 0, 0, 0, 0, 0, 0, 1, 2});
    rig.start(kLarge);
    const std::vector<gfx::Rect> expected{{0, 0, 101, 76}, {101, 152, 202, 228}};
    EXPECT_EQ(rig.tick(), expected);
}

struct BlockTicks {
    int effect;
    int width, height;
    int gridDraw, cellsDraw;
    int drawingTicks;
    int cellsOnLastTick;
};

class RandomBlockTicks : public testing::TestWithParam<BlockTicks> {};

// Counted by marks, since cells beyond the screen's edge change no pixel.
TEST_P(RandomBlockTicks, ShowCellsPerTickThenTheRestThenClose) {
    const BlockTicks& c = GetParam();
    DissolveRig rig(c.width, c.height);
    rig.random.script({0, c.gridDraw, c.cellsDraw});
    rig.start(c.effect);
    const int cellsPerTick = rig.state().mode + 1;

    for (int tick = 1; tick <= c.drawingTicks; ++tick) {
        const int before = cellsShown(rig.state());
        rig.tick();
        ASSERT_TRUE(rig.engine.running()) << "tick " << tick;
        ASSERT_EQ(cellsShown(rig.state()) - before,
                  tick < c.drawingTicks ? cellsPerTick : c.cellsOnLastTick)
            << "tick " << tick;
    }
    EXPECT_TRUE(rig.tick().empty());
    EXPECT_FALSE(rig.engine.running());
    EXPECT_EQ(rig.engine.currentEffect(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomBlockTicks,
                         testing::Values(BlockTicks{kLarge, 1024, 768, 0, 0, 8, 2},
                                         BlockTicks{kSmall, 1024, 768, 31, 1, 175, 16},
                                         // Cells 11 wide: grid columns 60 to 62 lie off screen.
                                         BlockTicks{kSmall, 640, 480, 31, 1, 175, 16},
                                         BlockTicks{kMedium, 1920, 1080, 14, 9, 34, 16}));

TEST(RandomBlockRun, LargeAlwaysTakesEightDrawingTicksAndAClosingOne) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        DissolveRig rig(1024, 768, seed);
        rig.start(kLarge);
        EXPECT_EQ(rig.finish(), 9) << "seed " << seed;
    }
}

}  // namespace
