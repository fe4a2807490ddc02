// The resolution changes while the saver runs (a laptop docked, a monitor
// set up anew): the saver covers the new desktop at once, its slideshow goes
// on at the new size, and a key still ends it, leaving nothing behind. The
// bench's display is 1920 x 1080 and offers smaller modes besides.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h.
#include <psapi.h>

#include "tests/win/support/ExpectedPictures.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/SaverRun.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/TempFolder.h"

using namespace bench;

namespace {

constexpr int kBenchWidth = 1920;
constexpr int kBenchHeight = 1080;

// As the Display control panel changes it; Wine tells no other program of a
// change, so the message Windows sends every top-level window follows.
bool changeResolution(int width, int height) {
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = static_cast<DWORD>(width);
    mode.dmPelsHeight = static_cast<DWORD>(height);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    if (ChangeDisplaySettingsExA(nullptr, &mode, nullptr, 0, nullptr) != DISP_CHANGE_SUCCESSFUL)
        return false;
    if (!waitUntil([&] { return screenWidth() == width && screenHeight() == height; }))
        return false;
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(HWND_BROADCAST, WM_DISPLAYCHANGE, 32, MAKELPARAM(width, height),
                        SMTO_ABORTIFHUNG, 5000, &ignored);
    return true;
}

// What the program has committed: Windows gives it twice, Wine only as the
// page-file usage.
std::uint64_t committedBytes(const Process& program) {
    PROCESS_MEMORY_COUNTERS_EX memory = {};
    memory.cb = sizeof memory;
    if (!GetProcessMemoryInfo(program.handle(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                              sizeof memory))
        return 0;
    return memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage;
}

gfx::Rect windowRect(HWND window) {
    RECT r = {};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right, r.bottom};
}

class DisplayChange : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(changeResolution(1024, 768)) << "the bench offers no modes";
    }
    void TearDown() override {
        changeResolution(kBenchWidth, kBenchHeight);
        productKey().deleteKey();
    }
};

std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

TEST_F(DisplayChange, TheSaverCoversALargerThenASmallerScreenAndGoesOnAtEachSize) {
    // What the smaller screen gives back at the least: the difference of
    // one screen-sized picture of 32-bit pixels (the slideshow has two).
    constexpr std::uint64_t kFreedAtLeast =
        (std::uint64_t{kBenchWidth} * kBenchHeight - 800 * 600) * 4;
    SaverRun run("display-change", {{"WaitBetweenFrames", StoredValue::dword(30)}});
    ASSERT_NE(run.window(), nullptr);
    ASSERT_TRUE(
        screenComesToShow(preparedScreen(1, Placement::Stretch, 1024, 768, true), testName()));

    // Each change brings the next photograph, laid out for the new size,
    // over the whole of the new screen.
    struct Step {
        int width, height, picture;
    };
    std::uint64_t committedBefore = 0;
    for (const Step step : {Step{kBenchWidth, kBenchHeight, 2}, Step{800, 600, 3}}) {
        SCOPED_TRACE(std::to_string(step.width) + "x" + std::to_string(step.height));
        ASSERT_TRUE(changeResolution(step.width, step.height));
        EXPECT_TRUE(waitUntil([&] {
            return windowRect(run.window()) == gfx::Rect{0, 0, step.width, step.height};
        }));
        EXPECT_TRUE(screenComesToShow(
            preparedScreen(step.picture, Placement::Stretch, step.width, step.height, true),
            testName()));
        const std::uint64_t committed = committedBytes(run.process());
        if (committedBefore != 0) {
            EXPECT_LE(committed + kFreedAtLeast, committedBefore);
        }
        committedBefore = committed;
    }
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(filesIn(run.temp().path()), std::vector<std::string>{});
}

TEST_F(DisplayChange, AChangeToTheSameDesktopLeavesTheSlideshowAsItIs) {
    SaverRun run("display-same", {{"WaitBetweenFrames", StoredValue::dword(30)}});
    ASSERT_NE(run.window(), nullptr);
    const gfx::Bitmap first = preparedScreen(1, Placement::Stretch, 1024, 768, true);
    ASSERT_TRUE(screenComesToShow(first, testName()));
    // A new colour depth, say: the same monitors at the same sizes.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(run.window(), WM_DISPLAYCHANGE, 16, MAKELPARAM(1024, 768), SMTO_ABORTIFHUNG,
                        5000, &ignored);
    EXPECT_TRUE(run.runsAfterEarlierInput());
    EXPECT_TRUE(screenComesToShow(first, testName()));
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
}

}  // namespace
