// Effects 17 and 18: whole rows or whole columns revealed in a random order,
// a fixed number of lines per tick.
#include "saver/transitions/Families.h"
#include "saver/transitions/OrderedLines.h"

namespace {

constexpr int kRowsIndex = 17;
constexpr int kColumnsIndex = 18;

}  // namespace

void startLineDissolves(TransitionEngine& engine, int effectIndex, const std::string& path) {
    if (effectIndex == kRowsIndex)
        startOrderedLines(engine, path, [](int, int height) { return height; }, kRowsIndex);
    else
        startOrderedLines(engine, path, [](int width, int) { return width; }, kColumnsIndex);
}

void stepLineDissolves(TransitionEngine& engine, int storedIndex) {
    stepOrderedLines(engine, [&](std::span<const int> lines) {
        const TransitionState& state = engine.state();
        if (storedIndex == kRowsIndex) {
            for (const int y : lines) engine.reveal({0, y, state.width, y + 1});
            return;
        }
        // A lone column reads a cache line and a memory page for each of
        // its pixels: the tick's columns go together, row by row.
        for (const int x : lines) engine.queueReveal({x, 0, x + 1, state.height});
        engine.revealQueued();
    });
}
