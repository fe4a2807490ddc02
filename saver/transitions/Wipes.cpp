// Wipes (effects 13-16): a band, a corner square or a triangular shape
// advances across the screen by s pixels a tick.

#include <algorithm>

#include "saver/transitions/Families.h"
#include "saver/transitions/Reveal.h"
#include "saver/transitions/TransitionEngine.h"

namespace {

// What a wipe of the given kind shows at drawing position p.
gfx::Rect wipeRect(int kind, int p, int s, int w, int h) {
    switch (kind) {
        case 1:
        case 2: return {0, p, w, p + s};
        case 3:
        case 4: return {p, 0, p + s, h};
        case 5: return {0, 0, p, p};
        case 6: return {0, h - p, p, h};
        case 7: return {w - p, 0, w, p};
        case 8: return {w - p, h - p, w, h};
        case 9: return {0, h - p, p, p};
        default: return {w - p, 0, p, p};
    }
}

bool runsBackwards(int kind) { return kind == 2 || kind == 4; }

// Squares only grow; the triangular kinds shrink towards the middle first, but
// whatever their previous rectangle showed stays shown.
bool growsFromPrevious(int kind) { return kind >= 5; }

int drawKind(RandomSource& random, int effectIndex) {
    switch (effectIndex) {
        case 13: return 3 + random.draw(2);
        case 14: return 1 + random.draw(2);
        case 15: return 5 + random.draw(4);
        default: return 9 + random.draw(2);
    }
}

}  // namespace

void startWipes(TransitionEngine& engine, int effectIndex, const std::string& path) {
    RandomSource& random = engine.random();
    const int kind = drawKind(random, effectIndex);
    const int s = 10 + random.draw(20);
    const int interval = 8 + random.draw(20);
    engine.preparePicture(path);
    TransitionState& st = engine.state();
    st.width = engine.screenWidth();
    st.height = engine.screenHeight();
    st.amountPerTick = s;
    st.kinds[0] = kind;
    // Squares and triangles must also reach the bottom of a screen higher
    // than wide; on a wider screen this is the width.
    st.limit = kind <= 2 ? st.height : kind <= 4 ? st.width : std::max(st.width, st.height);
    st.progress = -s;
    engine.beginTransition(interval, 13);
}

void stepWipes(TransitionEngine& engine, int) {
    TransitionState& st = engine.state();
    engine.setRunning(false);
    if (st.progress >= st.limit) {
        engine.finish();
        return;
    }
    const int kind = st.kinds[0];
    const int s = st.amountPerTick;
    st.progress += s;
    const auto position = [&](int c) { return runsBackwards(kind) ? st.limit - c : c; };
    const gfx::Rect now = wipeRect(kind, position(st.progress), s, st.width, st.height);
    if (growsFromPrevious(kind) && st.progress > 0) {
        const gfx::Rect before =
            wipeRect(kind, position(st.progress - s), s, st.width, st.height);
        revealDifference(engine, now, before);
    } else {
        engine.reveal(now);
    }
    engine.setRunning(true);
}
