#include "saver/transitions/Reveal.h"

#include <algorithm>

#include "saver/transitions/TransitionEngine.h"

std::array<Span, 2> spanDifference(Span a, Span b) {
    if (b.empty()) return {a, Span{}};
    return {Span{a.lo, std::min(a.hi, b.lo)}, Span{std::max(a.lo, b.hi), a.hi}};
}

void revealProduct(TransitionEngine& engine, const std::array<Span, 2>& columns,
                   const std::array<Span, 2>& rows) {
    for (const Span& x : columns)
        for (const Span& y : rows)
            if (!x.empty() && !y.empty()) engine.reveal({x.lo, y.lo, x.hi, y.hi});
}

void revealDifference(TransitionEngine& engine, gfx::Rect now, gfx::Rect before) {
    const gfx::Rect screen{0, 0, engine.screenWidth(), engine.screenHeight()};
    now = now.normalized().intersected(screen);
    before = before.normalized().intersected(now);
    if (before.empty()) {
        engine.reveal(now);
        return;
    }
    const Span columns{now.left, now.right};
    const Span rows{now.top, now.bottom};
    const Span middleRows{before.top, before.bottom};
    // Above and below `before` at full width, beside it within its rows.
    revealProduct(engine, {columns, Span{}}, spanDifference(rows, middleRows));
    revealProduct(engine, spanDifference(columns, Span{before.left, before.right}),
                  {middleRows, Span{}});
}
