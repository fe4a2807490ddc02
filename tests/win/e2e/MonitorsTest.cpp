// Two monitors as the bench's Xvfb lays them out, both at the origin: the
// primary (800 x 600) inside a second one (1024 x 768). The second overlaps
// the primary, so it gets no slideshow of its own: the slideshow runs on the
// primary, what the second shows beyond it must be black for as long as the
// saver runs, and input there ends the saver as anywhere else.
#include <gtest/gtest.h>

#include "tests/win/support/ExpectedPictures.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/SaverRun.h"
#include "tests/win/support/ScreenPixels.h"
#include "toolkit/win32/Handles.h"

using namespace bench;

namespace {

constexpr gfx::Pixel kWhite = 0xFFFFFF;

// A window of some other program, where only the second monitor shows.
class WhiteWindow {
public:
    explicit WhiteWindow(const gfx::Rect& area) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        windowClass.lpszClassName = "QvBenchWhiteWindow";
        RegisterClassA(&windowClass);
        window_.reset(CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP | WS_VISIBLE,
                                      area.left, area.top, area.width(), area.height(), nullptr,
                                      nullptr, windowClass.hInstance, nullptr));
    }

private:
    win::UniqueWindow window_;
};

class EveryMonitor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
        const int left = GetSystemMetrics(SM_XVIRTUALSCREEN),
                  top = GetSystemMetrics(SM_YVIRTUALSCREEN);
        desktop_ = {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                    top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
        ASSERT_GT(desktop_.right, primary_.right);
        ASSERT_GT(desktop_.bottom, primary_.bottom);
    }
    // Where only the second monitor shows: right of the primary, and below it.
    gfx::Rect besidePrimary() const { return {primary_.right, 0, desktop_.right, desktop_.bottom}; }
    POINT belowRightOfPrimary() const {
        return {(primary_.right + desktop_.right) / 2, (primary_.bottom + desktop_.bottom) / 2};
    }

    gfx::Rect primary_{0, 0, screenWidth(), screenHeight()};
    gfx::Rect desktop_;
};

TEST_F(EveryMonitor, TheSlideshowRunsOnThePrimaryAndTheOtherMonitorIsBlack) {
    const gfx::Rect beside = besidePrimary();
    WhiteWindow other(beside);
    auto otherShows = [&] {
        return captureDesktop().pixel(beside.left - desktop_.left + 10, 10 - desktop_.top) ==
               kWhite;
    };
    ASSERT_TRUE(waitUntil(otherShows));

    SaverRun run("monitors", {{"WaitBetweenFrames", StoredValue::dword(30)}});
    ASSERT_NE(run.window(), nullptr);
    gfx::Bitmap expected(desktop_.width(), desktop_.height());
    const gfx::Bitmap slideshow =
        preparedScreen(1, Placement::Stretch, primary_.width(), primary_.height(), true);
    expected.copyFrom(slideshow, slideshow.bounds(),
                      primary_.offset(-desktop_.left, -desktop_.top));
    EXPECT_TRUE(desktopComesToShow(expected, "monitors"));

    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
    EXPECT_TRUE(waitUntil(otherShows));  // the covers went with the saver
}

TEST_F(EveryMonitor, InputOnTheOtherMonitorFollowsTheExitRules) {
    const POINT at = belowRightOfPrimary();
    moveMouseTo(at.x, at.y);
    {
        SaverRun run("othermove", {});
        ASSERT_TRUE(run.showing());
        moveMouseTo(at.x + 1, at.y + 1);  // the reference point at the latest
        EXPECT_TRUE(run.runsAfterEarlierInput());
        for (int dx = 0; dx <= 90; dx += 30) moveMouseTo(at.x + dx, at.y + 1);
        EXPECT_TRUE(run.runsAfterEarlierInput());
        moveMouseTo(at.x + 4, at.y + 4);
        EXPECT_TRUE(run.ended());
    }
    {
        SaverRun run("otherclick", {});
        ASSERT_TRUE(run.showing());
        clickMouse();
        EXPECT_TRUE(run.ended());
    }
}

}  // namespace
