#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/dissolves/DissolveRig.h"

namespace {

constexpr int kToTheRight = 27;
constexpr int kToTheLeft = 28;
constexpr int kDownward = 29;
constexpr int kUpward = 30;

int marksOfColumn(const TransitionState& state, int column) {
    int shown = 0;
    for (int row = CellMarks::kFirst; row <= CellMarks::kLast; ++row)
        shown += state.marks.at(column, row);
    return shown;
}

int marksSet(const TransitionState& state) {
    int shown = 0;
    for (int column = CellMarks::kFirst; column <= CellMarks::kLast; ++column)
        shown += marksOfColumn(state, column);
    return shown;
}

struct GridDraw {
    int draw;
    int grid;
};

class BlockDissolveGrid : public testing::TestWithParam<GridDraw> {};

TEST_P(BlockDissolveGrid, DrawsIntervalThenAGridRoundedUpToAMultipleOfThree) {
    const GridDraw& c = GetParam();
    for (const int effect : {kToTheRight, kToTheLeft, kDownward, kUpward}) {
        DissolveRig rig(1024, 768);
        rig.state().marks.at(CellMarks::kLast, CellMarks::kFirst) = 1;
        rig.random.script({7, c.draw});
        rig.start(effect);

        const TransitionState& state = rig.state();
        const bool forward = effect == kToTheRight || effect == kDownward;
        EXPECT_EQ(rig.random.bounds(), (std::vector<int>{20, 10}));
        EXPECT_EQ(state.frameInterval, 27);
        EXPECT_EQ(rig.announcedInterval, 27);
        EXPECT_EQ(state.amountPerTick, c.grid);
        EXPECT_EQ(state.progress, forward ? 1 : c.grid + 2);
        if (forward) {
            EXPECT_EQ(state.limit, c.grid + 3);
        }
        EXPECT_EQ(state.cellWidth, 1024 / c.grid + 1);
        EXPECT_EQ(state.cellHeight, 768 / c.grid + 1);
        EXPECT_EQ(marksSet(state), 0);
        EXPECT_EQ(rig.engine.currentEffect(), effect);
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, BlockDissolveGrid,
                         testing::Values(GridDraw{0, 72}, GridDraw{2, 72}, GridDraw{3, 75},
                                         GridDraw{5, 75}, GridDraw{6, 78}, GridDraw{8, 78},
                                         GridDraw{9, 81}));

class BlockDissolveRun : public testing::TestWithParam<int> {};

TEST_P(BlockDissolveRun, WithGrid72DrawsFor74TicksAndEndsOnThe75th) {
    DissolveRig rig(1024, 768);
    rig.random.script({0, 0});
    rig.start(GetParam());
    EXPECT_EQ(rig.finish(), 75);
    EXPECT_EQ(rig.engine.currentEffect(), 0);
}

TEST_P(BlockDissolveRun, WithGrid81EveryDrawingTickShows81Cells) {
    DissolveRig rig(1024, 768);
    rig.random.script({0, 9});
    rig.start(GetParam());
    for (int tick = 1; tick <= 83; ++tick) {
        const int before = marksSet(rig.state());
        rig.tick();
        ASSERT_EQ(marksSet(rig.state()) - before, 81) << "tick " << tick;
    }
    for (int row = 1; row <= 81; ++row)
        for (int column = 1; column <= 81; ++column)
            ASSERT_EQ(rig.state().marks.at(column, row), 1) << column << ", " << row;
}

INSTANTIATE_TEST_SUITE_P(Directions, BlockDissolveRun,
                         testing::Values(kToTheRight, kToTheLeft, kDownward, kUpward));

// 719 high: cells 10 high, so every row of the grid shows.
TEST(BlockDissolveStep, FirstTickToTheRightShowsAThirdOfColumnOne) {
    DissolveRig rig(800, 719);
    rig.random.script({0, 0});
    rig.start(kToTheRight);
    const std::vector<gfx::Rect> changed = rig.tick();

    ASSERT_EQ(changed.size(), 24u);
    for (const gfx::Rect& cell : changed) {
        EXPECT_EQ(cell.left, 0);
        EXPECT_EQ(cell.right, 12);
    }
    EXPECT_EQ(marksOfColumn(rig.state(), 1), 24);
    EXPECT_EQ(marksOfColumn(rig.state(), 0), 24);
    EXPECT_EQ(marksOfColumn(rig.state(), -1), 24);
}

TEST(BlockDissolveStep, RedrawsRowsAlreadyShownInTheLine) {
    DissolveRig rig(800, 600);
    // Column 1: row 5, then row 5 again (taken), then row 2.
    rig.random.script({0, 0, 4, 4, 1});
    rig.start(kToTheRight);
    const std::vector<gfx::Rect> changed = rig.tick();
    ASSERT_GE(changed.size(), 2u);
    EXPECT_EQ(changed[0], (gfx::Rect{0, 36, 12, 45}));
    EXPECT_EQ(changed[1], (gfx::Rect{0, 9, 12, 18}));
}

// 800 x 600 with n = 72: 12 x 9 cells, grid lines 68 to 72 beyond the screen.
TEST(BlockDissolveStep, LinesBeyondTheScreenChangeNothing) {
    DissolveRig right(800, 600);
    right.random.script({0, 0});
    right.start(kToTheRight);
    for (int tick = 1; tick <= 69; ++tick) ASSERT_FALSE(right.tick().empty()) << "tick " << tick;
    for (int tick = 70; tick <= 74; ++tick) ASSERT_TRUE(right.tick().empty()) << "tick " << tick;
    EXPECT_TRUE(right.engine.running());

    DissolveRig left(800, 600);
    left.random.script({0, 0});
    left.start(kToTheLeft);
    for (int tick = 1; tick <= 5; ++tick) ASSERT_TRUE(left.tick().empty()) << "tick " << tick;
    EXPECT_FALSE(left.tick().empty());
}

// 791 x 600: cells 11 x 9, every column of the grid shows, rows 68 to 72 do not.
TEST(BlockDissolveStep, UpwardLeadsWithTheTopLineOfTheBand) {
    DissolveRig rig(791, 600);
    rig.random.script({0, 0});
    rig.start(kUpward);
    for (int tick = 1; tick <= 5; ++tick) ASSERT_TRUE(rig.tick().empty()) << "tick " << tick;
    // p = 69: rows 67, 68 and 69, of which only row 67 lies on the screen.
    const std::vector<gfx::Rect> changed = rig.tick();
    ASSERT_EQ(changed.size(), 24u);
    for (const gfx::Rect& cell : changed) EXPECT_EQ(cell.top, 594);
}

}  // namespace
