// Effects 17 and 18: whole rows or whole columns revealed in a random order,
// a fixed number of lines per tick.
#include "saver/transitions/ColumnReveal.h"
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
        if (storedIndex == kRowsIndex) {
            const int width = engine.state().width;
            for (const int y : lines) engine.reveal({0, y, width, y + 1});
        } else {
            revealColumns(engine, lines);
        }
    });
}
