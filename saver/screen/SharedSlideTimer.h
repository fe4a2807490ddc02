#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "saver/screen/SlideTimer.h"

// Several slideshows on one real Timer1. Each gets a lane that behaves to it
// as its own Timer1; the real timer is set for the lane due first, and each
// tick runs every lane that is due, once, earliest first: a slow slideshow
// holds the others back by one of its steps at most.
class SharedSlideTimer {
public:
    // Milliseconds from any fixed point; it may wrap.
    using Clock = std::function<std::uint32_t()>;
    using LaneTick = std::function<void(std::size_t lane)>;

    SharedSlideTimer(SlideTimer& real, Clock now);
    SharedSlideTimer(const SharedSlideTimer&) = delete;
    SharedSlideTimer& operator=(const SharedSlideTimer&) = delete;
    ~SharedSlideTimer();

    // A new lane, running at the given interval as a timer newly placed on a
    // form does. It lives as long as this object or until removeAll. Lanes
    // are numbered from 0 in the order they are added, and tick names each
    // by its number.
    SlideTimer& addLane(int milliseconds);
    void removeAll();

    // The real timer's tick: runs onTick for each lane due now. A lane due
    // within kEarlyMilliseconds counts as due: the next tick could not come
    // sooner than that, and would be later than this one is early.
    void tick(const LaneTick& onTick);
    // Stops every lane and the real timer.
    void stop();

    static constexpr int kEarlyMilliseconds = 5;

private:
    class Lane;
    void reschedule();

    SlideTimer& real_;
    Clock now_;
    std::vector<std::unique_ptr<Lane>> lanes_;
    bool ticking_ = false;
};
