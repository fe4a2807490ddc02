#include "saver/transitions/CellBatch.h"

#include <algorithm>
#include <bit>

namespace {

std::size_t indexOf(int cellNumber) {
    return static_cast<std::size_t>(cellNumber - CellMarks::kFirst);
}

}  // namespace

void CellBatch::add(int column, int row) {
    added_.push_back({column, row});
    const std::size_t k = indexOf(column);
    columnsOfRow_[indexOf(row)][k / 64] |= std::uint64_t{1} << (k % 64);
}

void CellBatch::copy(const gfx::Bitmap& composed, gfx::Bitmap& screen, int cellWidth,
                     int cellHeight) {
    const gfx::Rect limit = screen.bounds().intersected(composed.bounds());
    int firstRow = CellMarks::kLast;
    int lastRow = CellMarks::kFirst;
    for (const Cell& cell : added_) {
        firstRow = std::min(firstRow, cell.row);
        lastRow = std::max(lastRow, cell.row);
        const gfx::Rect shown =
            cellRect(cell.column, cell.row, cellWidth, cellHeight).intersected(limit);
        if (!shown.empty()) screen.markDamaged(shown);
    }
    added_.clear();
    for (int row = firstRow; row <= lastRow; ++row) {
        Columns& columns = columnsOfRow_[indexOf(row)];
        const int top = std::max((row - 1) * cellHeight, limit.top);
        const int bottom = std::min(row * cellHeight, limit.bottom);
        if (top < bottom) collectRuns(columns, cellWidth, limit.right);
        columns.fill(0);
        if (top >= bottom) continue;
        runs_.copy(composed, screen, top, bottom);
    }
}

void CellBatch::collectRuns(const Columns& columns, int cellWidth, int width) {
    runs_.clear();
    // Neighbouring cells make one run; a run may go on into the next word.
    for (int word = 0; word < kWords; ++word) {
        std::uint64_t bits = columns[static_cast<std::size_t>(word)];
        while (bits != 0) {
            const int first = std::countr_zero(bits);
            const int length = std::countr_one(bits >> first);
            bits = length + first >= 64 ? 0 : bits & ~((std::uint64_t{1} << (first + length)) - 1);
            const int firstColumn = word * 64 + first + CellMarks::kFirst;
            const int left = std::max((firstColumn - 1) * cellWidth, 0);
            const int right = std::min((firstColumn + length - 1) * cellWidth, width);
            if (right > left) runs_.add(left, right);
        }
    }
}
