#pragma once

#include "saver/settings/Settings.h"
#include "saver/transitions/TransitionEngine.h"

inline constexpr int kFlagFrameCount = 8;

// Waves the flag during the pauses: each flagTimer tick draws the next frame
// of the strip onto the screen at the flag position of the current picture.
class FlagAnimation {
public:
    FlagAnimation(TransitionEngine& engine, const Settings& settings);

    // After the strip is loaded: no frame drawn yet.
    void reset() { frame_ = 0; }
    // flagTimer's tick. The counter is kept from one pause to the next, so
    // each pause goes on with the wave where the previous one stopped.
    void flagTimerTimer(bool paused);

    // The frame drawn last: 1..8, or 0 before the first.
    int frame() const { return frame_; }

private:
    TransitionEngine& engine_;
    const Settings& settings_;
    int frame_ = 0;
};
