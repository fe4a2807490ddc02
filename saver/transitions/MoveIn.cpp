// Move-in (effects 11-12): the new picture slides in over the old one from
// one edge, s pixels a tick.

#include <algorithm>

#include "saver/transitions/Families.h"
#include "saver/transitions/TransitionEngine.h"

namespace {

enum Direction { kFromLeft = 1, kFromRight = 2, kFromTop = 3, kFromBottom = 4 };

}  // namespace

void startMoveIn(TransitionEngine& engine, int effectIndex, const std::string& path) {
    RandomSource& random = engine.random();
    const int direction = effectIndex == 11 ? kFromLeft + random.draw(2) : kFromTop + random.draw(2);
    const int interval = 10 + random.draw(15);
    const int s = 3 + random.draw(20);
    engine.preparePicture(path);
    TransitionState& st = engine.state();
    st.width = engine.screenWidth();
    st.height = engine.screenHeight();
    st.amountPerTick = s;
    st.kinds[0] = direction;
    st.limit = direction <= kFromRight ? st.width : st.height;
    st.progress = -s;
    engine.beginTransition(interval, 12);
}

void stepMoveIn(TransitionEngine& engine, int) {
    TransitionState& st = engine.state();
    engine.setRunning(false);
    if (st.progress >= st.limit) {
        engine.finish();
        return;
    }
    st.progress = std::min(st.progress + st.amountPerTick, st.limit);
    const int c = st.progress;
    const int w = st.width;
    const int h = st.height;
    gfx::Rect from;
    gfx::Rect to;
    switch (st.kinds[0]) {
        case kFromLeft: from = {w - c, 0, w, h}; to = {0, 0, c, h}; break;
        case kFromRight: from = {0, 0, c, h}; to = {w - c, 0, w, h}; break;
        case kFromTop: from = {0, h - c, w, h}; to = {0, 0, w, c}; break;
        default: from = {0, 0, w, c}; to = {0, h - c, w, h}; break;
    }
    engine.pictures().screen.copyFrom(engine.pictures().composed, from, to);
    engine.setRunning(true);
}
