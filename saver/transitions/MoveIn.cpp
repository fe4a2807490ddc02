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

// What has come in so far is on the screen already: it slides on by the
// step, and only the band that follows it is copied from the composed
// picture. The screen changes as much as a copy of the whole moving part,
// but without reading the composed picture for it.
void stepMoveIn(TransitionEngine& engine, int) {
    TransitionState& st = engine.state();
    engine.setRunning(false);
    if (st.progress >= st.limit) {
        engine.finish();
        return;
    }
    const int shown = std::max(st.progress, 0);
    st.progress = std::min(st.progress + st.amountPerTick, st.limit);
    const int c = st.progress;
    const int moved = c - shown;
    const int w = st.width;
    const int h = st.height;
    gfx::Bitmap& screen = engine.pictures().screen;
    const gfx::Bitmap& composed = engine.pictures().composed;
    switch (st.kinds[0]) {
        case kFromLeft:
            screen.copyFrom(screen, {0, 0, shown, h}, {moved, 0, c, h});
            screen.copyFrom(composed, {w - c, 0, w - shown, h}, {0, 0, moved, h});
            break;
        case kFromRight:
            screen.copyFrom(screen, {w - shown, 0, w, h}, {w - c, 0, w - moved, h});
            screen.copyFrom(composed, {shown, 0, c, h}, {w - moved, 0, w, h});
            break;
        case kFromTop:
            screen.copyFrom(screen, {0, 0, w, shown}, {0, moved, w, c});
            screen.copyFrom(composed, {0, h - c, w, h - shown}, {0, 0, w, moved});
            break;
        default:
            screen.copyFrom(screen, {0, h - shown, w, h}, {0, h - c, w, h - moved});
            screen.copyFrom(composed, {0, shown, w, c}, {0, h - moved, w, h});
            break;
    }
    engine.setRunning(true);
}
