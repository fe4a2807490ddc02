// Effects 20 to 22: cells of an n x n grid shown in random order, a few per
// tick, each cell found by drawing until an unshown one comes up.
#include "saver/transitions/Families.h"
#include "saver/transitions/TransitionEngine.h"

namespace {

constexpr int kStoredIndex = 20;
constexpr int kLargeIndex = 20;

// Each value is base + random(range).
struct BlockSize {
    int intervalBase, intervalRange;
    int gridBase, gridRange;
    int extraCellsBase, extraCellsRange;
};

// Large, medium, small.
constexpr BlockSize kSizes[] = {
    {100, 50, 3, 2, 1, 1},
    {10, 40, 12, 15, 10, 10},
    {10, 40, 31, 32, 20, 25},
};

int madeEven(int value) { return value % 2 != 0 ? value + 1 : value; }
int madeOdd(int value) { return value % 2 == 0 ? value + 1 : value; }

}  // namespace

void startRandomBlockDissolves(TransitionEngine& engine, int effectIndex, const std::string& path) {
    const BlockSize& size = kSizes[effectIndex - kLargeIndex];
    RandomSource& random = engine.random();
    const int frameInterval = size.intervalBase + random.draw(size.intervalRange);
    const int grid = madeEven(size.gridBase + random.draw(size.gridRange));
    const int extraCells = madeOdd(size.extraCellsBase + random.draw(size.extraCellsRange));
    engine.preparePicture(path);

    TransitionState& state = engine.state();
    state.width = engine.screenWidth();
    state.height = engine.screenHeight();
    state.amountPerTick = grid;
    state.mode = extraCells;
    state.frameInterval = frameInterval;
    state.limit = grid * grid;
    for (int row = 1; row <= grid; ++row)
        for (int column = 1; column <= grid; ++column) state.marks.at(column, row) = 0;
    state.progress = 0;
    state.cellWidth = state.width / grid + 1;
    state.cellHeight = state.height / grid + 1;
    engine.beginTransition(frameInterval, kStoredIndex);
}

void stepRandomBlockDissolves(TransitionEngine& engine, int) {
    engine.setRunning(false);
    TransitionState& state = engine.state();
    if (state.progress >= state.limit) {
        engine.finish();
        return;
    }
    RandomSource& random = engine.random();
    const int grid = state.amountPerTick;
    for (int i = 0; i <= state.mode; ++i) {
        if (state.progress < state.limit) {
            // At most 62 x 62 cells, so even the last free cell costs only a
            // few thousand draws and never a walk over the pixels.
            int column = 0;
            int row = 0;
            do {
                column = random.draw(grid) + 1;
                row = random.draw(grid) + 1;
            } while (state.marks.at(column, row) != 0);
            state.marks.at(column, row) = 1;
            engine.copyCell(column, row);
        }
        ++state.progress;
    }
    engine.setRunning(true);
}
