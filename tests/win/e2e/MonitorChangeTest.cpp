// A monitor unplugged and plugged in again while the saver runs, as a
// laptop is undocked and docked, or a DisplayPort monitor drops off when it
// sleeps: the bench's primary (1024 x 768) and a portrait one (768 x 1024)
// on its right. The saver covers the desktop as it is after each change,
// every monitor that should have a slideshow shows a photograph, and a key
// still ends it, leaving nothing behind.
#include <gtest/gtest.h>

#include "tests/win/support/BenchMonitors.h"
#include "tests/win/support/ExpectedPictures.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/SaverRun.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/TempFolder.h"

using namespace bench;

namespace {

const gfx::Rect kPrimary{0, 0, 1024, 768};
const gfx::Rect kOther{1024, 0, 1792, 1024};

gfx::Rect windowRect(HWND window) {
    RECT r = {};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right, r.bottom};
}

MonitorPicture photographOn(const gfx::Rect& monitor, int number) {
    // The portrait monitor is narrower than 800: it stretches whatever the setting.
    return {monitor,
            preparedScreen(number, Placement::Stretch, monitor.width(), monitor.height(), true)};
}

std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

class MonitorChange : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 2) << "the bench has not both monitors";
        ASSERT_EQ((gfx::Rect{0, 0, screenWidth(), screenHeight()}), kPrimary);
    }
    void TearDown() override {
        if (GetSystemMetrics(SM_CMONITORS) < 2)
            plugMonitorIn(1, kOther.width(), kOther.height(), kOther.left);
        productKey().deleteKey();
    }
};

TEST_F(MonitorChange, TheSaverFollowsAMonitorUnpluggedAndPluggedInAgain) {
    SaverRun run("monitor-change", {{"WaitBetweenFrames", StoredValue::dword(30)}});
    ASSERT_NE(run.window(), nullptr);
    ASSERT_TRUE(
        monitorsComeToShow({photographOn(kPrimary, 1), photographOn(kOther, 2)}, testName()));

    // Unplugged, with no message (as under Wine): the primary goes on to
    // its next photograph, and the window covers it alone.
    ASSERT_TRUE(unplugMonitor(1));
    EXPECT_TRUE(waitUntil([&] { return windowRect(run.window()) == kPrimary; }));
    EXPECT_TRUE(monitorsComeToShow({photographOn(kPrimary, 2)}, testName() + "-unplugged"));

    // Plugged in again, and told as Windows tells every window: both run a
    // slideshow again, each on a photograph the other does not show.
    ASSERT_TRUE(plugMonitorIn(1, kOther.width(), kOther.height(), kOther.left));
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(HWND_BROADCAST, WM_DISPLAYCHANGE, 32,
                        MAKELPARAM(kPrimary.width(), kPrimary.height()), SMTO_ABORTIFHUNG, 5000,
                        &ignored);
    EXPECT_TRUE(waitUntil([&] { return windowRect(run.window()) == gfx::Rect{0, 0, 1792, 1024}; }));
    EXPECT_TRUE(monitorsComeToShow({photographOn(kPrimary, 3), photographOn(kOther, 1)},
                                   testName() + "-plugged"));

    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(filesIn(run.temp().path()), std::vector<std::string>{});
}

}  // namespace
