// Effect 19: crosses of one column and the row of the same number, revealed in
// a random order fixed before the first frame.
#include <algorithm>
#include <span>

#include "saver/transitions/ColumnReveal.h"
#include "saver/transitions/Families.h"
#include "saver/transitions/RandomOrder.h"
#include "saver/transitions/TransitionEngine.h"

namespace {

constexpr int kStoredIndex = 19;

}  // namespace

void startCrossLineDissolve(TransitionEngine& engine, int, const std::string& path) {
    RandomSource& random = engine.random();
    const int frameInterval = 10 + random.draw(20);
    const int crossesPerTick = 25 + random.draw(25);
    engine.preparePicture(path);

    TransitionState& state = engine.state();
    state.width = engine.screenWidth();
    state.height = engine.screenHeight();
    state.amountPerTick = crossesPerTick;
    state.frameInterval = frameInterval;
    // The larger side, so that every column and every row gets its cross.
    state.limit = std::max(state.width, state.height);
    buildRandomOrder(state.order, state.limit, random);
    state.progress = 0;
    engine.beginTransition(frameInterval, kStoredIndex);
}

void stepCrossLineDissolve(TransitionEngine& engine, int) {
    engine.setRunning(false);
    TransitionState& state = engine.state();
    if (state.progress >= state.limit) {
        engine.finish();
        return;
    }
    // The screen shows only the whole tick, so the columns of its crosses may
    // all go before their rows.
    const int count = std::min(state.amountPerTick, state.limit - state.progress);
    const std::span<const int> lines(state.order.data() + state.progress,
                                     static_cast<std::size_t>(count));
    revealColumns(engine, lines);
    for (const int y : lines) engine.reveal({0, y, state.width, y + 1});
    state.progress += count;
    engine.setRunning(true);
}
