#pragma once

#include "saver/screen/FlagAnimation.h"
#include "saver/screen/Slideshow.h"
#include "saver/transitions/TransitionEngine.h"

// One monitor's slideshow: pictures at its screen's size, its own copy of
// the settings, a transition engine, the sequencer and the flag, on a timer
// and a random generator of its own. Several run side by side without
// sharing any state, so each shows exactly what a lone monitor of its size
// would show given the same draws.
class MonitorShow {
public:
    // Small screens always get stretched pictures, in this show's settings.
    MonitorShow(const Settings& settings, int width, int height, RandomSource& random,
                PictureDecoder& decoder, SlideTimer& timer, Slideshow::PicturePath picturePath,
                Slideshow::FailureHandler onFailure);
    MonitorShow(const MonitorShow&) = delete;
    MonitorShow& operator=(const MonitorShow&) = delete;

    // The screen picture, which a window may place in memory of its own
    // before begin() sizes it.
    gfx::Bitmap& screen() { return pictures_.screen; }
    const Settings& settings() const { return settings_; }
    Slideshow& slideshow() { return slideshow_; }
    const TransitionEngine& engine() const { return engine_; }

    // A black screen of the monitor's size, with the flag strip, before the
    // first picture.
    void begin(const gfx::Bitmap& flagStrip);
    // Starts the first picture's transition.
    void advance() { slideshow_.advance(); }
    // The lane's tick, and the flag timer's.
    void Timer1Timer() { slideshow_.Timer1Timer(); }
    void flagTimerTimer() { flag_.flagTimerTimer(slideshow_.paused()); }
    // The next picture's preparation during a pause, a slice at a time.
    bool preparingAhead() const { return engine_.preparingAhead(); }
    bool prepareAheadSlice() { return engine_.prepareAheadSlice(); }

private:
    int width_;
    int height_;
    Settings settings_;
    SaverPictures pictures_;
    TransitionEngine engine_;
    Slideshow slideshow_;
    FlagAnimation flag_;
};
