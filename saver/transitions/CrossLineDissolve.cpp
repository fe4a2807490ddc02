// Effect 19: crosses of one column and the row of the same number, revealed in
// a random order fixed before the first frame.
#include <algorithm>

#include "saver/transitions/Families.h"
#include "saver/transitions/OrderedLines.h"

namespace {

constexpr int kStoredIndex = 19;

}  // namespace

void startCrossLineDissolve(TransitionEngine& engine, int, const std::string& path) {
    // The larger side, so that every column and every row gets its cross.
    startOrderedLines(engine, path, [](int width, int height) { return std::max(width, height); },
                      kStoredIndex);
}

void stepCrossLineDissolve(TransitionEngine& engine, int) {
    stepOrderedLines(engine, [&](std::span<const int> lines) {
        // The screen shows only the whole tick, so the columns of its crosses
        // may all go before their rows.
        const TransitionState& state = engine.state();
        for (const int x : lines) engine.queueReveal({x, 0, x + 1, state.height});
        for (const int y : lines) engine.queueReveal({0, y, state.width, y + 1});
        engine.revealQueued();
    });
}
