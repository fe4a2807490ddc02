#include "saver/screen/Slideshow.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

constexpr int kPhaseTransition = 1;
constexpr int kPhasePause = 2;
constexpr int kShortestPauseMilliseconds = 1;

bool isSelected(const std::string& showPictures, int picture) {
    return picture <= static_cast<int>(showPictures.size()) &&
           showPictures[static_cast<std::size_t>(picture - 1)] == '1';
}

int firstSelected(const std::string& showPictures, int from) {
    for (int p = from; p <= kPictureCount; ++p)
        if (isSelected(showPictures, p)) return p;
    return 0;
}

}  // namespace

int nextPicture(const std::string& showPictures, int current) {
    if (const int p = firstSelected(showPictures, current + 1)) return p;
    if (const int p = firstSelected(showPictures, 1)) return p;
    return 1;
}

int nextPicture(const std::string& showPictures, int current, const std::vector<int>& avoided) {
    // Staying on the same picture is no way out: it would never change.
    int candidate = current;
    for (int i = 0; i < kPictureCount; ++i) {
        candidate = nextPicture(showPictures, candidate);
        if (candidate == current) break;
        if (std::ranges::find(avoided, candidate) == avoided.end()) return candidate;
    }
    return nextPicture(showPictures, current);
}

Slideshow::Slideshow(TransitionEngine& engine, const Settings& settings, SlideTimer& timer,
                     PicturePath picturePath, FailureHandler onFailure)
    : engine_(engine),
      settings_(settings),
      timer_(timer),
      picturePath_(std::move(picturePath)),
      onFailure_(std::move(onFailure)) {
    engine_.onFrameInterval = [&timer](int milliseconds) { timer.setInterval(milliseconds); };
}

Slideshow::~Slideshow() { engine_.onFrameInterval = nullptr; }

void Slideshow::reset() {
    phase_ = 0;
    paused_ = false;
    currentPicture_ = 0;
    previousPicture_ = 0;
    upcomingPicture_ = 0;
}

void Slideshow::resumeAfter(int picture) {
    reset();
    currentPicture_ = picture;
}

void Slideshow::Timer1Timer() {
    timer_.stop();
    if (paused_) {
        paused_ = false;
        if (!proceed()) return;
        timer_.start();
    }
    // Falls through on purpose: the transition that ends a pause draws its
    // first frame in this same tick.
    if (engine_.running()) {
        engine_.step();
        if (!engine_.running()) proceed();
    }
    timer_.start();
}

void Slideshow::advance() { proceed(); }

bool Slideshow::proceed() {
    if (engine_.running() || paused_) return true;
    if (++phase_ > kPhasePause) phase_ = kPhaseTransition;
    if (phase_ == kPhaseTransition) return showNextPicture();
    startPause(settings_.WaitBetweenFrames);
    return true;
}

std::vector<int> Slideshow::picturesOnShow() const {
    std::vector<int> shown;
    if (currentPicture_ != 0) shown.push_back(currentPicture_);
    if (engine_.running() && previousPicture_ != 0) shown.push_back(previousPicture_);
    if (upcomingPicture_ != 0) shown.push_back(upcomingPicture_);
    return shown;
}

int Slideshow::choosePicture() const {
    return picturesElsewhere ? nextPicture(settings_.ShowPictures, currentPicture_, picturesElsewhere())
                             : nextPicture(settings_.ShowPictures, currentPicture_);
}

bool Slideshow::showNextPicture() {
    previousPicture_ = currentPicture_;
    currentPicture_ = upcomingPicture_ != 0 ? upcomingPicture_ : choosePicture();
    upcomingPicture_ = 0;
    try {
        engine_.chooseEffect(picturePath_(currentPicture_));
    } catch (const std::exception&) {
        onFailure_();
        return false;
    }
    return true;
}

void Slideshow::startPause(int seconds) {
    engine_.resetCurrentEffect();
    timer_.stop();
    timer_.setInterval(std::max(seconds * 1000, kShortestPauseMilliseconds));
    paused_ = true;
    timer_.start();
    // The pause is seconds long and the composed picture idle: the next
    // photograph is laid out now (the window hands out the slices), so the
    // tick that ends the pause only starts the transition.
    upcomingPicture_ = choosePicture();
    engine_.prepareAhead(picturePath_(upcomingPicture_));
}
