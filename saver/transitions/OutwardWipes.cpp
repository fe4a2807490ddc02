// Outward wipes (effects 8-10): bands centred on the middle of the screen
// widen by s pixels a tick.

#include <algorithm>

#include "saver/transitions/Families.h"
#include "saver/transitions/Reveal.h"
#include "saver/transitions/TransitionEngine.h"

namespace {

constexpr int kHorizontal = 1;  // a vertical band widening sideways
constexpr int kVertical = 2;    // a horizontal band widening up and down
constexpr int kCross = 3;

// The band [centre - c, centre + c) on an axis of the given length; none while
// the mode has no band on that axis.
Span band(bool present, int centre, int c, int length) {
    if (!present) return {};
    return {std::max(centre - c, 0), std::min(centre + c, length)};
}

}  // namespace

void startOutwardWipes(TransitionEngine& engine, int effectIndex, const std::string& path) {
    RandomSource& random = engine.random();
    const int interval = 10 + random.draw(10);
    const int s = 3 + random.draw(30);
    engine.preparePicture(path);
    TransitionState& st = engine.state();
    st.width = engine.screenWidth();
    st.height = engine.screenHeight();
    st.halfWidth = st.width / 2;
    st.halfHeight = st.height / 2;
    st.mode = effectIndex - 7;
    st.amountPerTick = s;
    // On an odd size the band must reach one pixel past the half to cover the
    // far edge; on an even size this is exactly the half.
    st.limit = st.mode == kHorizontal ? st.width - st.halfWidth : st.height - st.halfHeight;
    st.progress = -s;
    engine.beginTransition(interval, 8);
}

void stepOutwardWipes(TransitionEngine& engine, int) {
    TransitionState& st = engine.state();
    engine.setRunning(false);
    if (st.progress >= st.limit) {
        engine.finish();
        return;
    }
    const int before = std::max(st.progress, 0);
    st.progress += st.amountPerTick;
    const int c = st.progress;
    const bool columnsBand = st.mode == kHorizontal || st.mode == kCross;
    const bool rowsBand = st.mode == kVertical || st.mode == kCross;
    const Span allColumns{0, st.width};
    const Span allRows{0, st.height};
    const Span columnsBefore = band(columnsBand, st.halfWidth, before, st.width);
    const Span columnsNow = band(columnsBand, st.halfWidth, c, st.width);
    const Span rowsBefore = band(rowsBand, st.halfHeight, before, st.height);
    const Span rowsNow = band(rowsBand, st.halfHeight, c, st.height);
    // New rows of the horizontal band outside the old vertical band, then the
    // new columns of the vertical band outside the (new) horizontal band.
    revealProduct(engine, spanDifference(allColumns, columnsBefore),
                  spanDifference(rowsNow, rowsBefore));
    revealProduct(engine, spanDifference(columnsNow, columnsBefore),
                  spanDifference(allRows, rowsNow));
    engine.setRunning(true);
}
