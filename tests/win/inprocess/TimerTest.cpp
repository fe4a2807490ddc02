#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>

#include "tests/win/support/ErrorBox.h"
#include "tests/win/support/Wait.h"
#include "toolkit/win32/Application.h"
#include "toolkit/win32/Timer.h"

namespace {

// A timer that counts its ticks.
struct CountingTimer {
    win::Timer timer;
    int ticks = 0;

    explicit CountingTimer(unsigned interval) {
        timer.setInterval(interval);
        timer.onTimer = [this] { ++ticks; };
    }
};

// Pumps messages until a witness timer has ticked often enough to cover
// twice the given time (a timer never ticks early), running the action at
// each of its ticks.
void letTimeGoBy(unsigned milliseconds, const std::function<void()>& atEachWitnessTick = {}) {
    constexpr unsigned kWitnessInterval = 10;
    CountingTimer witness(kWitnessInterval);
    witness.timer.onTimer = [&] {
        ++witness.ticks;
        if (atEachWitnessTick) atEachWitnessTick();
    };
    const int needed = static_cast<int>(2 * milliseconds / kWitnessInterval) + 1;
    ASSERT_TRUE(bench::waitUntil([&] { return witness.ticks >= needed; }));
}

// Waits, pumping messages, until the asynchronous result is there.
template <typename T>
T pumpUntilReady(std::future<T>& result) {
    bench::waitUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return result.get();
}

TEST(Timer, StartsEnabledAtOneSecond) {
    const win::Timer timer;
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.interval(), 1000u);
}

TEST(Timer, TicksRepeatedly) {
    CountingTimer counting(10);
    EXPECT_TRUE(bench::waitUntil([&] { return counting.ticks >= 3; }));
}

TEST(Timer, SeveralTimersTickSideBySide) {
    CountingTimer a(10), b(15), c(20);
    EXPECT_TRUE(bench::waitUntil([&] { return a.ticks >= 3 && b.ticks >= 3 && c.ticks >= 3; }));
}

struct SilentCase {
    const char* name;
    std::function<void(win::Timer&)> silence;
};

class SilentTimer : public testing::TestWithParam<SilentCase> {};

TEST_P(SilentTimer, NeverTicks) {
    CountingTimer counting(20);
    ASSERT_TRUE(bench::waitUntil([&] { return counting.ticks >= 1; }));
    GetParam().silence(counting.timer);
    const int before = counting.ticks;
    letTimeGoBy(100);
    EXPECT_EQ(counting.ticks, before);
}

INSTANTIATE_TEST_SUITE_P(
    Timer, SilentTimer,
    testing::Values(SilentCase{"Disabled", [](win::Timer& t) { t.setEnabled(false); }},
                    SilentCase{"IntervalZero",
                               [](win::Timer& t) {
                                   t.setInterval(0);
                                   EXPECT_TRUE(t.enabled());
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Timer, TicksOnceAnIntervalFollowsZero) {
    CountingTimer counting(0);
    letTimeGoBy(100);
    EXPECT_EQ(counting.ticks, 0);
    counting.timer.setInterval(20);
    EXPECT_TRUE(bench::waitUntil([&] { return counting.ticks >= 1; }));
}

// Restarting the count faster than the interval runs out keeps a timer from
// ever ticking: the proof that the change restarted it.
struct RestartCase {
    const char* name;
    std::function<void(win::Timer&)> restart;
};

class TimerRestart : public testing::TestWithParam<RestartCase> {};

TEST_P(TimerRestart, PostponesTheNextTick) {
    constexpr unsigned kInterval = 800;
    CountingTimer counting(kInterval);
    letTimeGoBy(kInterval, [&] { GetParam().restart(counting.timer); });
    EXPECT_EQ(counting.ticks, 0);
    EXPECT_TRUE(bench::waitUntil([&] { return counting.ticks >= 1; }));
}

INSTANTIATE_TEST_SUITE_P(
    Timer, TimerRestart,
    testing::Values(RestartCase{"NewInterval",
                                [](win::Timer& t) { t.setInterval(t.interval() ^ 1); }},
                    RestartCase{"DisabledAndEnabled",
                                [](win::Timer& t) {
                                    t.setEnabled(false);
                                    t.setEnabled(true);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Timer, StopsTickingWhenDestroyed) {
    int ticks = 0;
    auto timer = std::make_unique<win::Timer>();
    timer->setInterval(10);
    timer->onTimer = [&] { ++ticks; };
    ASSERT_TRUE(bench::waitUntil([&] { return ticks >= 1; }));
    timer.reset();
    const int before = ticks;
    letTimeGoBy(100);
    EXPECT_EQ(ticks, before);
}

TEST(Timer, AnErrorInTheHandlerIsShownAndTheTimerGoesOn) {
    win::Application::instance().setTitle("Ostrelle");
    auto box = bench::dismissNextMessageBox();
    CountingTimer counting(10);
    counting.timer.onTimer = [&] {
        if (++counting.ticks == 1) throw std::runtime_error("tick failed");
    };
    const bench::SeenBox seen = pumpUntilReady(box);
    EXPECT_EQ(seen.window.text, "Ostrelle");
    EXPECT_EQ(seen.texts, (std::vector<std::string>{"tick failed"}));
    const int afterBox = counting.ticks;
    EXPECT_TRUE(bench::waitUntil([&] { return counting.ticks >= afterBox + 3; }));
}

}  // namespace
