#include "saver/screen/FlagAnimation.h"

FlagAnimation::FlagAnimation(TransitionEngine& engine, const Settings& settings)
    : engine_(engine), settings_(settings) {}

void FlagAnimation::flagTimerTimer(bool paused) {
    // During a transition the flag must stand still as frame 1, which the
    // new picture brings with it.
    if (settings_.ShowFlag != 1 || !paused) return;
    if (++frame_ > kFlagFrameCount) frame_ = 1;
    const gfx::Rect frame{(frame_ - 1) * kFlagFrameWidth, 0, frame_ * kFlagFrameWidth,
                          kFlagFrameHeight};
    const Point at = engine_.flagPosition();
    const gfx::Rect place{at.x, at.y, at.x + kFlagFrameWidth, at.y + kFlagFrameHeight};
    SaverPictures& pictures = engine_.pictures();
    pictures.screen.copyFrom(pictures.flags, frame, place);
}
