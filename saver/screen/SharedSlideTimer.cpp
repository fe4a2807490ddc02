#include "saver/screen/SharedSlideTimer.h"

#include <algorithm>
#include <optional>

namespace {

// Milliseconds from now until due; negative when overdue. Correct across the
// clock's wrap for spans under 24 days.
int remaining(std::uint32_t due, std::uint32_t now) { return static_cast<std::int32_t>(due - now); }

}  // namespace

class SharedSlideTimer::Lane final : public SlideTimer {
public:
    Lane(SharedSlideTimer& owner, int milliseconds)
        : owner_(owner),
          interval_(milliseconds),
          due_(owner.now_() + static_cast<std::uint32_t>(milliseconds)) {}

    void stop() override {
        if (!enabled_) return;
        enabled_ = false;
        owner_.reschedule();
    }
    void start() override {
        if (enabled_) return;
        enabled_ = true;
        restart();
    }
    void setInterval(int milliseconds) override {
        if (milliseconds == interval_) return;
        interval_ = milliseconds;
        if (enabled_) restart();
    }
    int interval() const override { return interval_; }

    // Whether the lane waits for a tick, and when it is due.
    bool waiting() const { return enabled_ && interval_ > 0; }
    std::uint32_t due() const { return due_; }

private:
    // As a window timer: each start or new interval counts from now.
    void restart() {
        due_ = owner_.now_() + static_cast<std::uint32_t>(interval_);
        owner_.reschedule();
    }

    SharedSlideTimer& owner_;
    bool enabled_ = true;
    int interval_;
    std::uint32_t due_;
};

SharedSlideTimer::SharedSlideTimer(SlideTimer& real, Clock now)
    : real_(real), now_(std::move(now)) {}

SharedSlideTimer::~SharedSlideTimer() = default;

SlideTimer& SharedSlideTimer::addLane(int milliseconds) {
    lanes_.push_back(std::make_unique<Lane>(*this, milliseconds));
    reschedule();
    return *lanes_.back();
}

void SharedSlideTimer::removeAll() {
    lanes_.clear();
    reschedule();
}

void SharedSlideTimer::tick(const LaneTick& onTick) {
    const std::uint32_t now = now_();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < lanes_.size(); ++i)
        if (lanes_[i]->waiting() && remaining(lanes_[i]->due(), now) <= kEarlyMilliseconds)
            due.push_back(i);
    std::ranges::stable_sort(due, [&](std::size_t a, std::size_t b) {
        return remaining(lanes_[a]->due(), now) < remaining(lanes_[b]->due(), now);
    });
    ticking_ = true;
    for (const std::size_t lane : due) {
        // An earlier lane's tick may have stopped them all (the saver closing).
        if (lane < lanes_.size() && lanes_[lane]->waiting()) onTick(lane);
    }
    ticking_ = false;
    reschedule();
}

void SharedSlideTimer::stop() {
    for (const auto& lane : lanes_) lane->stop();
    real_.stop();
}

void SharedSlideTimer::reschedule() {
    // Lanes change many times within one tick; the tick sets the timer once.
    if (ticking_) return;
    const std::uint32_t now = now_();
    std::optional<int> soonest;
    for (const auto& lane : lanes_) {
        if (!lane->waiting()) continue;
        const int r = remaining(lane->due(), now);
        soonest = soonest ? std::min(*soonest, r) : r;
    }
    // Stopped first, so that the count starts from now.
    real_.stop();
    if (!soonest) return;
    // 0 would stop a window timer; an overdue lane runs at the next tick.
    real_.setInterval(std::max(*soonest, 1));
    real_.start();
}
