#include "saver/screen/MonitorShows.h"

#include <utility>

namespace {

constexpr std::uint32_t kSeedStep = 0x9E3779B9u;

}  // namespace

std::uint32_t monitorSeed(std::uint32_t seed, std::size_t monitor) {
    return seed + static_cast<std::uint32_t>(monitor) * kSeedStep;
}

MonitorShows::MonitorShows(SlideTimer& timer1, SharedSlideTimer::Clock now,
                           ProcessRandom& firstRandom, PictureDecoder& decoder,
                           Slideshow::PicturePath picturePath, Slideshow::FailureHandler onFailure)
    : lanes_(timer1, std::move(now)),
      firstRandom_(firstRandom),
      decoder_(decoder),
      picturePath_(std::move(picturePath)),
      onFailure_(std::move(onFailure)) {}

void MonitorShows::start(const std::vector<gfx::Rect>& areas, const Settings& settings,
                         const gfx::Bitmap& flagStrip, std::uint32_t seed, const Place& place) {
    begin(areas, settings, flagStrip, seed, place, {});
}

void MonitorShows::resume(const std::vector<gfx::Rect>& areas, const Settings& settings,
                          const gfx::Bitmap& flagStrip, std::uint32_t seed, const Place& place) {
    std::vector<int> resumeAfter;
    for (const Monitor& monitor : monitors_)
        resumeAfter.push_back(monitor.show->slideshow().currentPicture());
    begin(areas, settings, flagStrip, seed, place, resumeAfter);
}

void MonitorShows::begin(const std::vector<gfx::Rect>& areas, const Settings& settings,
                         const gfx::Bitmap& flagStrip, std::uint32_t seed, const Place& place,
                         const std::vector<int>& resumeAfter) {
    // The old pictures go before the new ones are made: the memory budget
    // counts one layout at a time.
    monitors_.clear();
    lanes_.removeAll();
    failed_ = false;
    firstRandom_.seed(seed);
    for (std::size_t k = 0; k < areas.size(); ++k) {
        Monitor monitor;
        RandomSource* random = &firstRandom_;
        if (k > 0) {
            monitor.ownRandom = std::make_unique<ProcessRandom>(monitorSeed(seed, k));
            random = monitor.ownRandom.get();
        }
        monitor.show = std::make_unique<MonitorShow>(
            settings, areas[k].width(), areas[k].height(), *random, decoder_,
            lanes_.addLane(kSlideTimerDesignInterval), picturePath_, [this] {
                failed_ = true;
                onFailure_();
            });
        MonitorShow& show = *monitor.show;
        show.slideshow().picturesElsewhere = [this, k] { return picturesElsewhere(k); };
        monitors_.push_back(std::move(monitor));
        monitors_.back().view = place(k, show);
        show.begin(flagStrip);
        if (k < resumeAfter.size()) show.slideshow().resumeAfter(resumeAfter[k]);
    }
}

void MonitorShows::advance() {
    for (const Monitor& monitor : monitors_) {
        monitor.show->advance();
        if (failed_) return;
        monitor.present();
    }
}

void MonitorShows::Timer1Timer() {
    lanes_.tick([this](std::size_t lane) {
        const Monitor& monitor = onLane(lane);
        monitor.show->Timer1Timer();
        if (!failed_) monitor.present();
    });
}

void MonitorShows::flagTimerTimer() {
    for (const Monitor& monitor : monitors_) {
        monitor.show->flagTimerTimer();
        monitor.present();
    }
}

bool MonitorShows::preparingAhead() const {
    for (const Monitor& monitor : monitors_)
        if (monitor.show->preparingAhead()) return true;
    return false;
}

bool MonitorShows::prepareAheadSlice() {
    bool more = false;
    for (const Monitor& monitor : monitors_)
        if (monitor.show->preparingAhead()) more = monitor.show->prepareAheadSlice() || more;
    return more;
}

void MonitorShows::stop() { lanes_.stop(); }

std::vector<int> MonitorShows::picturesElsewhere(std::size_t monitor) const {
    std::vector<int> shown;
    for (std::size_t k = 0; k < monitors_.size(); ++k) {
        if (k == monitor) continue;
        const std::vector<int> there = monitors_[k].show->slideshow().picturesOnShow();
        shown.insert(shown.end(), there.begin(), there.end());
    }
    return shown;
}
