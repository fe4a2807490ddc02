#pragma once

#include <algorithm>
#include <span>
#include <string>

#include "saver/transitions/RandomOrder.h"
#include "saver/transitions/TransitionEngine.h"

// The dissolves that reveal whole lines in a random order fixed before the
// first frame (rows, columns, or crosses of both).

// Draws the frame interval and the lines per tick, prepares the picture and
// orders the lines; lineCount(width, height) says how many there are.
template <typename LineCount>
void startOrderedLines(TransitionEngine& engine, const std::string& path, LineCount lineCount,
                       int storedIndex) {
    RandomSource& random = engine.random();
    const int frameInterval = 10 + random.draw(20);
    const int linesPerTick = 25 + random.draw(25);
    engine.preparePicture(path);

    TransitionState& state = engine.state();
    state.width = engine.screenWidth();
    state.height = engine.screenHeight();
    state.amountPerTick = linesPerTick;
    state.frameInterval = frameInterval;
    state.limit = lineCount(state.width, state.height);
    buildRandomOrder(state.order, state.limit, random);
    state.progress = 0;
    engine.beginTransition(frameInterval, storedIndex);
}

// One tick: reveal(lines) shows the next lines of the order; once all are
// shown the transition ends, drawing nothing.
template <typename Reveal>
void stepOrderedLines(TransitionEngine& engine, Reveal reveal) {
    engine.setRunning(false);
    TransitionState& state = engine.state();
    if (state.progress >= state.limit) {
        engine.finish();
        return;
    }
    const int count = std::min(state.amountPerTick, state.limit - state.progress);
    reveal(std::span<const int>(state.order.data() + state.progress,
                                static_cast<std::size_t>(count)));
    state.progress += count;
    engine.setRunning(true);
}
