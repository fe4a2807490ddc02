// Several slideshows' Timer1 on one real timer: each lane ticks as its own
// timer would, and a slow one does not hold the others back.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "saver/screen/SharedSlideTimer.h"
#include "tests/unit/screen/ScreenFakes.h"

namespace {

struct Rig {
    std::uint32_t now = 1000;
    FakeSlideTimer real;
    SharedSlideTimer shared{real, [this] { return now; }};
    // When each lane ticked.
    std::map<std::size_t, std::vector<std::uint32_t>> ticks;
    // How long each lane's step takes.
    std::map<std::size_t, std::uint32_t> stepCost;

    // Waits for the real timer and ticks; each lane steps as a slideshow does:
    // stop, work, start again.
    void runFor(std::uint32_t span) {
        const std::uint32_t start = now;
        while (real.running && now - start < span) {
            now += static_cast<std::uint32_t>(real.milliseconds);
            shared.tick([this](std::size_t i) { step(i); });
        }
    }
    void step(std::size_t lane) {
        SlideTimer& timer = *lanes[lane];
        timer.stop();
        ticks[lane].push_back(now);
        now += stepCost[lane];
        timer.start();
    }
    std::vector<SlideTimer*> lanes;
};

TEST(SharedSlideTimer, OneLaneIsTimer1AsBefore) {
    Rig rig;
    rig.lanes.push_back(&rig.shared.addLane(250));
    EXPECT_TRUE(rig.real.running);
    EXPECT_EQ(rig.real.milliseconds, 250);
    rig.lanes[0]->setInterval(40);
    EXPECT_EQ(rig.real.milliseconds, 40);
    rig.runFor(200);
    EXPECT_EQ(rig.ticks[0], (std::vector<std::uint32_t>{1040, 1080, 1120, 1160, 1200}));

    rig.lanes[0]->stop();
    EXPECT_FALSE(rig.real.running);
    rig.lanes[0]->start();
    EXPECT_TRUE(rig.real.running);
    EXPECT_EQ(rig.real.milliseconds, 40);
}

TEST(SharedSlideTimer, EachLaneKeepsItsOwnIntervalNeverMoreThanAFewMillisecondsEarly) {
    Rig rig;
    const int intervals[] = {10, 25, 69, 5000};
    for (const int interval : intervals) rig.lanes.push_back(&rig.shared.addLane(interval));
    rig.runFor(20000);
    for (std::size_t lane = 0; lane < std::size(intervals); ++lane) {
        SCOPED_TRACE(intervals[lane]);
        const std::vector<std::uint32_t>& at = rig.ticks[lane];
        ASSERT_GE(at.size(), 3u);
        std::uint32_t previous = 1000;
        for (const std::uint32_t t : at) {
            EXPECT_GE(static_cast<int>(t - previous),
                      intervals[lane] - SharedSlideTimer::kEarlyMilliseconds);
            EXPECT_LE(static_cast<int>(t - previous), intervals[lane]);
            previous = t;
        }
    }
}

TEST(SharedSlideTimer, ASlowLaneHoldsTheOthersBackByOneOfItsStepsAtMost) {
    Rig rig;
    rig.lanes.push_back(&rig.shared.addLane(10));
    rig.lanes.push_back(&rig.shared.addLane(10));
    rig.stepCost[0] = 45;  // a 4K monitor on a slow machine
    rig.runFor(2000);
    ASSERT_GE(rig.ticks[1].size(), 20u);
    // Every tick serves both: the fast one is late only by the slow one's step.
    EXPECT_EQ(rig.ticks[0].size(), rig.ticks[1].size());
    for (std::size_t i = 1; i < rig.ticks[1].size(); ++i)
        EXPECT_LE(rig.ticks[1][i] - rig.ticks[1][i - 1], 10u + 45u);
}

TEST(SharedSlideTimer, StoppedLanesLeaveTheRealTimerStopped) {
    Rig rig;
    rig.lanes.push_back(&rig.shared.addLane(10));
    rig.lanes.push_back(&rig.shared.addLane(3000));
    rig.lanes[0]->stop();
    EXPECT_TRUE(rig.real.running);
    EXPECT_EQ(rig.real.milliseconds, 3000);
    rig.shared.stop();
    EXPECT_FALSE(rig.real.running);
    // A tick already on its way runs nothing.
    rig.shared.tick([](std::size_t) { ADD_FAILURE() << "a stopped lane ticked"; });
    EXPECT_FALSE(rig.real.running);
}

TEST(SharedSlideTimer, ALaneThatStopsEverythingInItsTickEndsTheTick) {
    Rig rig;
    rig.lanes.push_back(&rig.shared.addLane(10));
    rig.lanes.push_back(&rig.shared.addLane(10));
    rig.now += 10;
    std::vector<std::size_t> ran;
    rig.shared.tick([&](std::size_t lane) {
        ran.push_back(lane);
        rig.shared.stop();  // the saver closing
    });
    EXPECT_EQ(ran, std::vector<std::size_t>{0});
    EXPECT_FALSE(rig.real.running);
}

TEST(SharedSlideTimer, TheClockMayWrap) {
    Rig rig;
    rig.now = 0xFFFFFFF0u;
    rig.lanes.push_back(&rig.shared.addLane(40));
    rig.runFor(200);
    ASSERT_GE(rig.ticks[0].size(), 2u);
    EXPECT_EQ(rig.ticks[0][0], 0xFFFFFFF0u + 40u);
    EXPECT_EQ(rig.ticks[0][1], 0xFFFFFFF0u + 80u);
}

}  // namespace
