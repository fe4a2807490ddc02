#pragma once

#include <functional>
#include <string>
#include <vector>

#include "saver/screen/SlideTimer.h"
#include "saver/settings/Settings.h"
#include "saver/transitions/TransitionEngine.h"

inline constexpr int kPictureCount = 20;

// The picture after `current`: the next one that showPictures selects ("1"),
// wrapping after the twentieth; picture 1 when none is selected.
int nextPicture(const std::string& showPictures, int current);
// The same, passing over the pictures in `avoided` (those on other monitors)
// while another selected one is left; when none is, as above.
int nextPicture(const std::string& showPictures, int current, const std::vector<int>& avoided);

// Alternates a transition to the next selected photograph with a pause of
// WaitBetweenFrames seconds, one Timer1 tick at a time.
//
// The constructor connects the engine's onFrameInterval to the timer, so a
// starting transition sets Timer1's interval; the destructor disconnects it.
//
// Each pause begins preparing the next photograph ahead (see
// TransitionEngine::prepareAhead); whoever drives the slideshow hands out the
// slices while engine().preparingAhead().
//
// A photograph that cannot be prepared ends the slideshow: it calls
// onFailure (the window cleans up and closes) and returns at once, leaving
// Timer1 stopped when the failure came in a tick.
class Slideshow {
public:
    using PicturePath = std::function<std::string(int pictureNumber)>;
    using FailureHandler = std::function<void()>;

    Slideshow(TransitionEngine& engine, const Settings& settings, SlideTimer& timer,
              PicturePath picturePath, FailureHandler onFailure);
    ~Slideshow();
    Slideshow(const Slideshow&) = delete;
    Slideshow& operator=(const Slideshow&) = delete;

    // Before the first picture: no picture chosen, no phase, no pause.
    void reset();
    // As reset, but the next transition goes to the picture after this one:
    // a slideshow started again goes on where it was.
    void resumeAfter(int picture);
    // Timer1's tick: ends the pause or steps the transition.
    void Timer1Timer();
    // Moves to the next phase: a new picture's transition, or the pause.
    void advance();
    // A pause of 0 seconds (the loader accepts it) still has to end: it gets
    // 1 ms instead of 0, on which a timer would never fire. It stays a tick
    // of its own rather than starting the next transition at once, so input
    // is still served between two pictures.
    void startPause(int seconds);

    int phase() const { return phase_; }
    bool paused() const { return paused_; }
    int currentPicture() const { return currentPicture_; }
    // The photographs this slideshow has on the screen or on the way: the
    // current one, the one it replaces while a transition runs, and the one
    // chosen (and prepared) for the next transition during a pause. None
    // before the first.
    std::vector<int> picturesOnShow() const;

    // The pictures other slideshows show, which this one passes over when it
    // can; unset, it follows the selection alone.
    std::function<std::vector<int>()> picturesElsewhere;

private:
    // False when the next picture could not be prepared and onFailure ran.
    bool proceed();
    bool showNextPicture();
    // The picture after the current one, passing over those elsewhere.
    int choosePicture() const;

    TransitionEngine& engine_;
    const Settings& settings_;
    SlideTimer& timer_;
    PicturePath picturePath_;
    FailureHandler onFailure_;
    int phase_ = 0;
    bool paused_ = false;
    int currentPicture_ = 0;
    int previousPicture_ = 0;
    // Chosen when the pause begins, so the picture prepared ahead is the one shown.
    int upcomingPicture_ = 0;
};
