#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Marks of a 128 x 128 cell grid with a border of one cell on every side,
// indexed from -1 to 128 in each direction; 0 means the cell is not yet shown.
class CellMarks {
public:
    static constexpr int kFirst = -1;
    static constexpr int kLast = 128;
    static constexpr int kSpan = kLast - kFirst + 1;

    void clear() { marks_.fill(0); }
    std::uint8_t& at(int column, int row) {
        return marks_[static_cast<std::size_t>((row - kFirst) * kSpan + (column - kFirst))];
    }
    std::uint8_t at(int column, int row) const {
        return marks_[static_cast<std::size_t>((row - kFirst) * kSpan + (column - kFirst))];
    }

private:
    std::array<std::uint8_t, kSpan * kSpan> marks_{};
};

// The one transition in progress: set up by an effect's start operation,
// advanced by its step operation.
struct TransitionState {
    int width = 0;
    int height = 0;
    int halfWidth = 0;
    int halfHeight = 0;
    int limit = 0;
    int progress = 0;
    int second = 0;
    int third = 0;
    int fourth = 0;
    int amountPerTick = 0;
    int frameInterval = 0;
    int mode = 0;
    std::array<int, 5> kinds{};
    // A random order of lines; it grows past 4096 entries on screens that need it.
    std::vector<int> order;
    int cellWidth = 0;
    int cellHeight = 0;
    CellMarks marks;
};
