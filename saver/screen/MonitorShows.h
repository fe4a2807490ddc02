#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "saver/screen/MonitorShow.h"
#include "saver/screen/ScreenView.h"
#include "saver/screen/SharedSlideTimer.h"
#include "saver/transitions/ProcessRandom.h"
#include "toolkit/graphics/Rect.h"

// Timer1's interval as placed on the form: each monitor's lane starts at it.
inline constexpr int kSlideTimerDesignInterval = 250;

// The seed of the given monitor's generator when the layout is seeded with
// `seed`: the first monitor's is the seed itself, the others' lie apart.
std::uint32_t monitorSeed(std::uint32_t seed, std::size_t monitor);

// The slideshows of all monitors together, on one real Timer1: each runs on
// a lane of its own, the first draws from the process's generator and the
// others from generators of their own, and each passes over the photographs
// the others have on show or on the way. Each screen is seen through a view
// that whoever runs them gives each new show.
//
// A photograph that cannot be shown ends them all: onFailure runs (the
// window closes), and no screen is presented after it.
class MonitorShows {
public:
    // The view of a new show's screen, made before the screen is sized (a
    // window may place it in memory of its own); monitors count as the
    // areas given. The view goes before the show does.
    using Place =
        std::function<std::unique_ptr<ScreenView>(std::size_t monitor, MonitorShow& show)>;

    MonitorShows(SlideTimer& timer1, SharedSlideTimer::Clock now, ProcessRandom& firstRandom,
                 PictureDecoder& decoder, Slideshow::PicturePath picturePath,
                 Slideshow::FailureHandler onFailure);
    MonitorShows(const MonitorShows&) = delete;
    MonitorShows& operator=(const MonitorShows&) = delete;

    // Ends the shows there are, one after the other, and begins one for each
    // area: black, with the flag strip.
    void start(const std::vector<gfx::Rect>& areas, const Settings& settings,
               const gfx::Bitmap& flagStrip, std::uint32_t seed, const Place& place);
    // The same after the desktop changed: the k-th monitor goes on after the
    // picture the k-th had on.
    void resume(const std::vector<gfx::Rect>& areas, const Settings& settings,
                const gfx::Bitmap& flagStrip, std::uint32_t seed, const Place& place);

    // Starts each monitor's first transition, presenting each in turn.
    void advance();
    // Timer1's tick: each monitor whose lane is due steps and is presented.
    void Timer1Timer();
    void flagTimerTimer();
    // The next pictures' preparation during a pause: a slice for each
    // monitor in turn, so none waits for another's picture.
    bool preparingAhead() const;
    bool prepareAheadSlice();
    // Stops every lane and Timer1.
    void stop();

    MonitorShow& show(std::size_t monitor) { return *monitors_.at(monitor).show; }
    // The photographs the monitors but this one have on show or on the way.
    std::vector<int> picturesElsewhere(std::size_t monitor) const;

private:
    struct Monitor {
        // Monitors after the first draw from a generator of their own.
        std::unique_ptr<ProcessRandom> ownRandom;
        std::unique_ptr<MonitorShow> show;
        // Goes first: it may hold the show's screen in memory of its own.
        std::unique_ptr<ScreenView> view;

        void present() const {
            if (view) view->present();
        }
    };

    void begin(const std::vector<gfx::Rect>& areas, const Settings& settings,
               const gfx::Bitmap& flagStrip, std::uint32_t seed, const Place& place,
               const std::vector<int>& resumeAfter);
    // The shared timer numbers its lanes in the order they are added, and
    // each monitor adds its own as it is made: lane k is the k-th monitor's.
    Monitor& onLane(std::size_t lane) { return monitors_[lane]; }

    SharedSlideTimer lanes_;
    ProcessRandom& firstRandom_;
    PictureDecoder& decoder_;
    Slideshow::PicturePath picturePath_;
    Slideshow::FailureHandler onFailure_;
    std::vector<Monitor> monitors_;
    bool failed_ = false;
};
