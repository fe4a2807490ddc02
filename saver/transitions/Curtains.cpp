// Curtains and contracting blocks (effects 1-7): from every grid line a strip
// of the new picture grows by one pixel a tick in up to four directions.

#include <algorithm>

#include "saver/transitions/Families.h"
#include "saver/transitions/Reveal.h"
#include "saver/transitions/TransitionEngine.h"

namespace {

enum StripKind { kNone = 0, kRight = 1, kLeft = 2, kDown = 3, kUp = 4 };

// Which offsets within one grid period [0, n) are still to be shown along
// one axis. Strips of every grid line grow alike, so one period describes the
// whole axis; reasoning by period also covers the band beyond the last grid
// line that a leftward (upward) strip alone would leave, and the rows below
// the last grid line on a screen higher than wide.
struct AxisStrips {
    bool forward = false;   // to the right of (below) each grid line
    bool backward = false;  // to the left of (above) each grid line
    int pitch = 1;

    // What is still uncovered once the step drawing strip width w is done;
    // w = -2 stands for before the first step.
    Span uncoveredAfter(int w) const {
        Span open{0, pitch};
        if (w < -1) return open;
        if (forward) {
            open.hi = pitch - 1;  // the first step's line just left of each grid line
            if (w >= 1) open.lo = w;
        }
        if (backward) {
            open.lo = std::max(open.lo, 1);  // the first step's line on each grid line
            if (w >= 1) open.hi = std::min(open.hi, pitch - w);
        }
        return open;
    }
};

bool has(const TransitionState& st, int kind) {
    return std::find(st.kinds.begin() + 1, st.kinds.end(), kind) != st.kinds.end();
}

bool contains(Span s, int offset) { return offset >= s.lo && offset < s.hi; }

// Copies, on one row, the columns whose offset within the period lies in one of
// the spans, period by period so the row is read once; a span covering the
// whole period is one run. A lone new column a pixel wide, the edge of a
// curtain's strips, is a loop of a load and a store a period, at the pace
// of the memory (it reads a cache line of each picture for every pixel).
void copyPeriodic(gfx::Pixel* to, const gfx::Pixel* from, int width, int pitch,
                  const std::array<Span, 2>& spans) {
    if (spans[0].empty() && spans[1].empty()) return;
    if (spans[0].lo == 0 && spans[0].hi == pitch) {
        std::copy(from, from + width, to);
        return;
    }
    if (spans[0].empty() != spans[1].empty()) {
        const Span& column = spans[0].empty() ? spans[1] : spans[0];
        if (column.hi - column.lo == 1) {
            for (int x = column.lo; x < width; x += pitch) to[x] = from[x];
            return;
        }
    }
    for (int p = 0; p < width; p += pitch) {
        for (const Span& s : spans) {
            const int left = p + s.lo;
            const int right = std::min(p + s.hi, width);
            if (right - left == 1) {
                to[left] = from[left];  // the common case; cheaper than a call
            } else if (right > left) {
                std::copy(from + left, from + right, to + left);
            }
        }
    }
}

// Records the strips touched, as the rectangle copies would have.
void markStrips(gfx::Bitmap& screen, int pitch, const std::array<Span, 2>& columns,
                const std::array<Span, 2>& rows) {
    const int w = screen.width();
    const int h = screen.height();
    for (const Span& s : columns)
        for (int p = 0; !s.empty() && p + s.lo < w; p += pitch)
            screen.markDamaged({p + s.lo, 0, std::min(p + s.hi, w), h});
    for (const Span& s : rows)
        for (int p = 0; !s.empty() && p + s.lo < h; p += pitch)
            screen.markDamaged({0, p + s.lo, w, std::min(p + s.hi, h)});
}

// Shows what the strips of width w add to the screen. Equivalent to copying
// every strip rectangle, but a pixel already shown is not copied again.
void revealStrips(TransitionEngine& engine, int w) {
    const TransitionState& st = engine.state();
    const int n = st.amountPerTick;
    const AxisStrips columns{has(st, kRight), has(st, kLeft), n};
    const AxisStrips rows{has(st, kDown), has(st, kUp), n};
    const Span openColumnsBefore = columns.uncoveredAfter(w - 1);
    const Span openColumnsAfter = columns.uncoveredAfter(w);
    const Span openRowsBefore = rows.uncoveredAfter(w - 1);
    const Span openRowsAfter = rows.uncoveredAfter(w);
    const auto newColumns = spanDifference(openColumnsBefore, openColumnsAfter);
    const auto newRows = spanDifference(openRowsBefore, openRowsAfter);
    const std::array<Span, 2> allOpenColumns{openColumnsBefore, Span{}};

    gfx::Bitmap& screen = engine.pictures().screen;
    const gfx::Bitmap& composed = engine.pictures().composed;
    const int width = std::min(screen.width(), composed.width());
    const int height = std::min(screen.height(), composed.height());
    for (int y = 0, offset = 0; y < height; ++y, offset = offset + 1 == n ? 0 : offset + 1) {
        if (!contains(openRowsBefore, offset)) continue;
        const bool rowNowShown = !contains(openRowsAfter, offset);
        copyPeriodic(screen.row(y), composed.row(y), width, n,
                     rowNowShown ? allOpenColumns : newColumns);
    }
    markStrips(screen, n, newColumns, newRows);
}

struct CurtainParameters {
    int pitch;
    int interval;
    std::array<int, 4> kinds;
};

CurtainParameters drawParameters(RandomSource& random, int effectIndex) {
    switch (effectIndex) {
        case 1: {
            const int pitch = 3 + random.draw(60);
            const int interval = 20 + random.draw(30);
            return {pitch, interval, {1 + random.draw(2), kNone, kNone, kNone}};
        }
        case 2: {
            const int pitch = 3 + random.draw(60);
            const int interval = 40 + random.draw(30);
            return {pitch, interval, {3 + random.draw(2), kNone, kNone, kNone}};
        }
        case 3:
        case 4: {
            const int pitch = 3 + random.draw(60);
            const int interval = 40 + random.draw(30);
            return effectIndex == 3 ? CurtainParameters{pitch, interval, {kRight, kLeft, kNone, kNone}}
                                    : CurtainParameters{pitch, interval, {kDown, kUp, kNone, kNone}};
        }
        default: {
            const int base = effectIndex == 5 ? 5 : effectIndex == 6 ? 25 : 190;
            const int span = effectIndex == 5 ? 10 : 20;
            const int pitch = base + random.draw(span);
            const int interval = 40 + random.draw(30);
            const int k1 = 1 + random.draw(2);
            const int k2 = 3 + random.draw(2);
            const int k3 = 1 + random.draw(2);
            const int k4 = 3 + random.draw(2);
            return {pitch, interval, {k1, k2, k3, k4}};
        }
    }
}

}  // namespace

void startCurtains(TransitionEngine& engine, int effectIndex, const std::string& path) {
    const CurtainParameters p = drawParameters(engine.random(), effectIndex);
    TransitionState& st = engine.state();
    std::copy(p.kinds.begin(), p.kinds.end(), st.kinds.begin() + 1);
    engine.preparePicture(path);
    st.width = engine.screenWidth() + 30;
    st.height = engine.screenHeight() + 30;
    st.limit = st.width / p.pitch;
    st.amountPerTick = p.pitch;
    st.progress = -1;
    st.second = -1;
    engine.beginTransition(p.interval, 1);
}

void stepCurtains(TransitionEngine& engine, int) {
    TransitionState& st = engine.state();
    engine.setRunning(false);
    if (st.progress > st.limit) {
        ++st.second;
        st.progress = 0;
    } else {
        ++st.progress;
    }
    if (st.second >= st.amountPerTick) {
        engine.finish();
        return;
    }
    revealStrips(engine, st.second);
    st.progress = st.limit + 1;
    engine.setRunning(true);
}
