// The cells of a step copied together against copying each in turn: the
// same screen and the same damage list, in the order the cells were drawn.
#include <gtest/gtest.h>

#include <vector>

#include "saver/transitions/CellBatch.h"
#include "tests/unit/graphics/NumberedPicture.h"

namespace {

struct Cell {
    int column;
    int row;
};

struct Case {
    const char* name;
    int cellWidth;
    int cellHeight;
    std::vector<Cell> cells;
};

class CellBatchCases : public testing::TestWithParam<Case> {};

TEST_P(CellBatchCases, LeavesWhatCopyingEachCellInTurnLeaves) {
    const Case& c = GetParam();
    // A composed picture smaller than the screen in one direction, as when
    // the photograph lies unscaled on a larger screen.
    const gfx::Bitmap composed = numberedPicture(700, 560);
    gfx::Bitmap oneByOne(800, 530, gfx::rgb(0, 0, 1));
    gfx::Bitmap batched = oneByOne;
    oneByOne.clearDamage();
    batched.clearDamage();
    CellBatch batch;
    for (const Cell& cell : c.cells) {
        oneByOne.copyFrom(composed, cellRect(cell.column, cell.row, c.cellWidth, c.cellHeight));
        batch.add(cell.column, cell.row);
    }
    batch.copy(composed, batched, c.cellWidth, c.cellHeight);
    EXPECT_TRUE(batched == oneByOne);
    EXPECT_EQ(batched.damage(), oneByOne.damage());
}

INSTANTIATE_TEST_SUITE_P(
    Grids, CellBatchCases,
    testing::Values(
        Case{"ScatteredOverAGrid", 13, 9, {{5, 7}, {1, 1}, {40, 2}, {5, 8}, {6, 7}, {22, 30}}},
        // Neighbours across the first word of columns: one run from 61 to 66.
        Case{"ARowAcrossWords", 11, 9, {{63, 3}, {61, 3}, {62, 3}, {64, 3}, {66, 3}, {65, 3}}},
        // The border lines and those beyond the screen copy nothing.
        Case{"BorderAndBeyond",
             12,
             9,
             {{-1, 4}, {0, 4}, {1, 4}, {128, 4}, {67, 4}, {3, -1}, {3, 60}, {3, 128}}},
        // Cells wider than the screen reach past its right edge.
        Case{"LargeCells", 201, 133, {{4, 4}, {1, 1}, {4, 1}, {2, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CellBatch, StartsAnewAfterEachCopy) {
    const gfx::Bitmap composed = numberedPicture(100, 100);
    gfx::Bitmap screen(100, 100);
    CellBatch batch;
    batch.add(1, 1);
    batch.copy(composed, screen, 10, 10);
    screen.clearDamage();
    batch.add(3, 2);
    batch.copy(composed, screen, 10, 10);
    EXPECT_EQ(screen.damage(), (std::vector<gfx::Rect>{{20, 10, 30, 20}}));
    EXPECT_EQ(screen.pixel(0, 0), composed.pixel(0, 0));
    EXPECT_EQ(screen.pixel(10, 0), gfx::kBlack);
}

}  // namespace
