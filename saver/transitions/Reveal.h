#pragma once

#include <array>

#include "toolkit/graphics/Rect.h"

class TransitionEngine;

// A half-open run of columns or rows [lo, hi).
struct Span {
    int lo = 0;
    int hi = 0;
    bool empty() const { return hi <= lo; }
};

// The parts of a that b does not cover (at most two runs).
std::array<Span, 2> spanDifference(Span a, Span b);

// Steps reveal only what they newly show: pixels already on the screen are
// not copied again, so a step costs what it changes.

// Copies every rectangle columns x rows of the composed picture to the screen.
void revealProduct(TransitionEngine& engine, const std::array<Span, 2>& columns,
                   const std::array<Span, 2>& rows);

// Copies the part of `now` (clipped to the screen) outside `before`, for
// effects whose previous rectangle is already on the screen.
void revealDifference(TransitionEngine& engine, gfx::Rect now, gfx::Rect before);
