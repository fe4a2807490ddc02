#pragma once

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

constexpr int kFlagFrames = 8;
constexpr int kFlagFrameWidth = 200;
constexpr int kFlagFrameHeight = 116;

// One waving frame (0-based) on a black ground with its pole; the phase
// advances by a whole cycle over the frames, so the last leads into the first.
gfx::Bitmap flagFrame(int frame);
// The eight frames side by side.
gfx::Bitmap flagStrip();
// A 20 x 12 flag whose top-left 19 x 10 pixels show the whole flag.
gfx::Bitmap smallFlag();

}  // namespace mediagen
