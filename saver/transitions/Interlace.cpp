// Effects 23 to 26: strips two pixels thick, six apart, swept across the
// picture in three passes shifted by two pixels.
#include "saver/transitions/Families.h"
#include "saver/transitions/TransitionEngine.h"

namespace {

constexpr int kDownwardIndex = 23;
constexpr int kStripThickness = 2;
constexpr int kStripSpacing = 6;
constexpr int kLastPass = 2;

struct Sweep {
    bool rows;     // strips are rows (23, 24) or columns (25, 26)
    bool forward;  // downward or to the right
};

// Downward, upward, to the right, to the left.
constexpr Sweep kSweeps[] = {{true, true}, {true, false}, {false, true}, {false, false}};

const Sweep& sweepOf(int index) { return kSweeps[index - kDownwardIndex]; }

// Backward passes start at the far edge itself, so their first strip lies
// just outside the picture.
int passStart(const Sweep& sweep, int pass, int extent) {
    return sweep.forward ? kStripThickness * pass : extent - kStripThickness * pass;
}

// Backward, a strip counts while any of it reaches the picture: on an even
// extent that is p >= 0, and on an odd one it also lets the strip at -1 show
// the first line, which would otherwise never be copied.
bool stripInPass(const Sweep& sweep, int p, int extent) {
    return sweep.forward ? p < extent : p > -kStripThickness;
}

gfx::Rect strip(const Sweep& sweep, const TransitionState& state, int p) {
    return sweep.rows ? gfx::Rect{0, p, state.width, p + kStripThickness}
                      : gfx::Rect{p, 0, p + kStripThickness, state.height};
}

}  // namespace

void startInterlace(TransitionEngine& engine, int effectIndex, const std::string& path) {
    RandomSource& random = engine.random();
    const int frameInterval = 10 + random.draw(20);
    const int stripsPerTick = 10 + random.draw(15);
    engine.preparePicture(path);

    const Sweep& sweep = sweepOf(effectIndex);
    TransitionState& state = engine.state();
    state.width = engine.screenWidth();
    state.height = engine.screenHeight();
    state.amountPerTick = stripsPerTick;
    state.frameInterval = frameInterval;
    state.limit = sweep.rows ? state.height : state.width;
    state.mode = 0;
    state.progress = passStart(sweep, state.mode, state.limit);
    engine.beginTransition(frameInterval, effectIndex);
}

void stepInterlace(TransitionEngine& engine, int storedIndex) {
    engine.setRunning(false);
    TransitionState& state = engine.state();
    const Sweep& sweep = sweepOf(storedIndex);
    // A finished pass hands over to the next one within the same tick.
    while (!stripInPass(sweep, state.progress, state.limit)) {
        if (state.mode == kLastPass) {
            engine.finish();
            return;
        }
        ++state.mode;
        state.progress = passStart(sweep, state.mode, state.limit);
    }
    const int move = sweep.forward ? kStripSpacing : -kStripSpacing;
    for (int i = 0; i < state.amountPerTick && stripInPass(sweep, state.progress, state.limit);
         ++i) {
        engine.queueReveal(strip(sweep, state, state.progress));
        state.progress += move;
    }
    // Column strips a few pixels apart share cache lines and memory pages:
    // one walk down the rows for all the tick's strips, not one each (row
    // strips lose nothing by it).
    engine.revealQueued();
    engine.setRunning(true);
}
