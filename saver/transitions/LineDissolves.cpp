// Effects 17 and 18: whole rows or whole columns revealed in a random order,
// a fixed number of lines per tick.
#include <algorithm>
#include <span>

#include "saver/transitions/ColumnReveal.h"
#include "saver/transitions/Families.h"
#include "saver/transitions/RandomOrder.h"
#include "saver/transitions/TransitionEngine.h"

namespace {

constexpr int kRowsIndex = 17;
constexpr int kColumnsIndex = 18;

}  // namespace

void startLineDissolves(TransitionEngine& engine, int effectIndex, const std::string& path) {
    RandomSource& random = engine.random();
    const int frameInterval = 10 + random.draw(20);
    const int linesPerTick = 25 + random.draw(25);
    engine.preparePicture(path);

    const bool rows = effectIndex == kRowsIndex;
    TransitionState& state = engine.state();
    state.width = engine.screenWidth();
    state.height = engine.screenHeight();
    state.amountPerTick = linesPerTick;
    state.frameInterval = frameInterval;
    state.limit = rows ? state.height : state.width;
    buildRandomOrder(state.order, state.limit, random);
    state.progress = 0;
    engine.beginTransition(frameInterval, rows ? kRowsIndex : kColumnsIndex);
}

void stepLineDissolves(TransitionEngine& engine, int storedIndex) {
    engine.setRunning(false);
    TransitionState& state = engine.state();
    if (state.progress >= state.limit) {
        engine.finish();
        return;
    }
    const int count = std::min(state.amountPerTick, state.limit - state.progress);
    const std::span<const int> lines(state.order.data() + state.progress,
                                     static_cast<std::size_t>(count));
    if (storedIndex == kRowsIndex) {
        for (const int y : lines) engine.reveal({0, y, state.width, y + 1});
    } else {
        revealColumns(engine, lines);
    }
    state.progress += count;
    engine.setRunning(true);
}
