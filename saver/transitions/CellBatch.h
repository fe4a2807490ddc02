#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "saver/transitions/TransitionState.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/CopyRuns.h"

// Cell (column, row) of a grid of cells of this size, counted from 1.
constexpr gfx::Rect cellRect(int column, int row, int cellWidth, int cellHeight) {
    return {(column - 1) * cellWidth, (row - 1) * cellHeight, column * cellWidth, row * cellHeight};
}

// The cells of the grid that one step of a block dissolve shows, copied
// from the composed picture onto the same place of the screen together.
// Screen and damage list end exactly as copying each cell in turn would
// leave them; but the cells, a few dozen pixels wide and scattered, are
// copied row of the grid by row of the grid, neighbours as one run, each
// pixel row once and left to right: the order of memory, in which the
// hardware fetches ahead, instead of the order of the draws. Which cells
// a row of the grid holds is a bit mask, so nothing is sorted.
class CellBatch {
public:
    // Cell (column, row), counted from 1; the grid's border, from -1 to 128.
    void add(int column, int row);

    // Copies the cells added since the last call, of the given size, and
    // starts a new batch.
    void copy(const gfx::Bitmap& composed, gfx::Bitmap& screen, int cellWidth, int cellHeight);

private:
    struct Cell {
        int column;
        int row;
    };
    static constexpr int kWords = (CellMarks::kSpan + 63) / 64;
    using Columns = std::array<std::uint64_t, kWords>;

    // The pixel runs of the grid row's cells, clipped to `width`.
    void collectRuns(const Columns& columns, int cellWidth, int width);

    std::vector<Cell> added_;
    std::array<Columns, CellMarks::kSpan> columnsOfRow_{};
    gfx::CopyRuns runs_;
};
