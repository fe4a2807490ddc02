// Effects 17 and 18: whole rows or whole columns revealed in a random order,
// a fixed number of lines per tick.
#include "saver/transitions/Families.h"
#include "saver/transitions/RandomOrder.h"
#include "saver/transitions/TransitionEngine.h"

namespace {

constexpr int kRowsIndex = 17;
constexpr int kColumnsIndex = 18;

gfx::Rect lineRect(const TransitionState& state, bool rows, int line) {
    return rows ? gfx::Rect{0, line, state.width, line + 1}
                : gfx::Rect{line, 0, line + 1, state.height};
}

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
    const bool rows = storedIndex == kRowsIndex;
    for (int i = 0; i < state.amountPerTick && state.progress < state.limit; ++i) {
        const int line = state.order[static_cast<std::size_t>(state.progress)];
        engine.reveal(lineRect(state, rows, line));
        ++state.progress;
    }
    engine.setRunning(true);
}
