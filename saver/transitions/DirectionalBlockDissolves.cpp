// Effects 27 to 30: a band three lines of cells wide sweeps across a fine
// grid; each line of the band shows another third of its cells, in random
// order, on each of the three ticks the band covers it.
#include "saver/transitions/Families.h"
#include "saver/transitions/TransitionEngine.h"

namespace {

constexpr int kRightIndex = 27;
constexpr int kBandWidth = 3;

struct Sweep {
    bool columns;  // lines of cells are columns (27, 28) or rows (29, 30)
    bool forward;  // to the right or downward
};

// To the right, to the left, downward, upward.
constexpr Sweep kSweeps[] = {{true, true}, {true, false}, {false, true}, {false, false}};

const Sweep& sweepOf(int index) { return kSweeps[index - kRightIndex]; }

int gridWithThirds(int drawn) {
    int grid = drawn;
    if (grid % kBandWidth != 0) ++grid;
    if (grid % kBandWidth != 0) ++grid;
    return grid;
}

struct Cell {
    int column;
    int row;
};

// `across` counts along the line: the row of a cell in a column, the column
// of a cell in a row.
Cell cellOf(const Sweep& sweep, int line, int across) {
    return sweep.columns ? Cell{line, across} : Cell{across, line};
}

// Shows a third of the still hidden cells of one line (queued for the step). The line may lie
// outside the grid (-1, 0, n + 1, n + 2): its cells are searched and marked
// all the same, and copying them draws nothing.
void showThirdOfLine(TransitionEngine& engine, const Sweep& sweep, int line) {
    TransitionState& state = engine.state();
    RandomSource& random = engine.random();
    const int grid = state.amountPerTick;
    for (int i = 0; i < grid / kBandWidth; ++i) {
        Cell cell = cellOf(sweep, line, random.draw(grid) + 1);
        while (state.marks.at(cell.column, cell.row) != 0)
            cell = cellOf(sweep, line, random.draw(grid) + 1);
        state.marks.at(cell.column, cell.row) = 1;
        engine.queueCell(cell.column, cell.row);
    }
}

}  // namespace

void startDirectionalBlockDissolves(TransitionEngine& engine, int effectIndex,
                                    const std::string& path) {
    RandomSource& random = engine.random();
    const int frameInterval = 20 + random.draw(20);
    const int grid = gridWithThirds(70 + random.draw(10));
    engine.preparePicture(path);

    TransitionState& state = engine.state();
    state.width = engine.screenWidth();
    state.height = engine.screenHeight();
    state.amountPerTick = grid;
    state.frameInterval = frameInterval;
    state.marks.clear();
    state.limit = grid + kBandWidth;
    state.progress = sweepOf(effectIndex).forward ? 1 : grid + 2;
    state.cellWidth = state.width / grid + 1;
    state.cellHeight = state.height / grid + 1;
    engine.beginTransition(frameInterval, effectIndex);
}

void stepDirectionalBlockDissolves(TransitionEngine& engine, int storedIndex) {
    engine.setRunning(false);
    TransitionState& state = engine.state();
    const Sweep& sweep = sweepOf(storedIndex);
    if (sweep.forward ? state.progress >= state.limit : state.progress < 1) {
        engine.finish();
        return;
    }
    // The leading line of the band first: p when moving forward, p - 2 when back.
    for (int d = 0; d < kBandWidth; ++d) {
        const int line = sweep.forward ? state.progress - d : state.progress - 2 + d;
        showThirdOfLine(engine, sweep, line);
    }
    // The band's cells, small and scattered, go row by row in one walk.
    engine.revealQueuedCells();
    state.progress += sweep.forward ? 1 : -1;
    engine.setRunning(true);
}
