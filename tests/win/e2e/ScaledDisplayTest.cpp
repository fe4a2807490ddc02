// The saver on a display scaled to 150 % (144 dpi, which Wine reads from
// "Control Panel\Desktop" LogPixels as each program starts): Windows must not
// stretch it, so it covers the physical screen and shows the photograph pixel
// for pixel, as at 96 dpi.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/win/support/ExpectedPictures.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/RegistryProbe.h"
#include "tests/win/support/SaverRun.h"
#include "tests/win/support/ScreenPixels.h"

using namespace bench;

namespace {

constexpr std::uint32_t kScaledDpi = 144;
constexpr char kReportDpi[] = "QV_REPORT_DPI";
const RegistryProbe kDpiReport("Software\\QvBench\\DisplayDpi");

// Run only by the test below, in a program started as the saver will be.
TEST(DisplayDpi, ReportedByAProgramStartedUnderTheSetting) {
    if (!std::getenv(kReportDpi)) GTEST_SKIP() << "started by ScaledDisplay only";
    win::WindowDc screen(nullptr);
    kDpiReport.write("LogPixels", StoredValue::dword(GetDeviceCaps(screen.get(), LOGPIXELSX)));
}

class ScaledDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        kDpiReport.deleteKey();
        desktop_.write("LogPixels", StoredValue::dword(kScaledDpi));
    }
    void TearDown() override {
        desktop_.deleteValue("LogPixels");
        kDpiReport.deleteKey();
    }
    RegistryProbe desktop_{"Control Panel\\Desktop"};
};

TEST_F(ScaledDisplay, TheSaverCoversThePhysicalScreenAndShowsThePhotographPixelForPixel) {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    Process reporter = Process::start(self, {"--gtest_filter=DisplayDpi.*"}, {{kReportDpi, "1"}});
    ASSERT_TRUE(reporter.waitForExit());
    const auto reported = kDpiReport.read("LogPixels");
    ASSERT_TRUE(reported) << "the program started under the setting said nothing";
    ASSERT_EQ(reported->asDword(), kScaledDpi);

    const int w = screenWidth(), h = screenHeight();
    SaverRun run("scaled", {{"WaitBetweenFrames", StoredValue::dword(30)}});
    ASSERT_NE(run.window(), nullptr);
    EXPECT_TRUE(screenComesToShow(preparedScreen(1, Placement::Stretch, w, h, true), "scaled"));
    RECT window = {};
    GetWindowRect(run.window(), &window);
    EXPECT_EQ((gfx::Rect{window.left, window.top, window.right, window.bottom}),
              (gfx::Rect{0, 0, w, h}));
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
}

}  // namespace
