#include <gtest/gtest.h>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/ScreenPixels.h"
#include "toolkit/win32/controls/LinkLabel.h"

namespace {

class Link : public testing::Test {
protected:
    bench::ControlHost host;
    win::LinkLabel link{host.handle(),
                        {8, 256, 417, 33},
                        "Click here for the screensaver's webpage (Requires Net Connection)",
                        {true, win::Alignment::Center}};
    int clicks = 0;

    Link() {
        host.setFont(win::Font("Arial", -12));
        link.onClick = [this] { ++clicks; };
    }
};

TEST_F(Link, IsTheFormsFontUnderlinedAndFollowsIt) {
    LOGFONTA font = win::Font::of(link.handle()).description();
    EXPECT_STREQ(font.lfFaceName, "Arial");
    EXPECT_EQ(font.lfHeight, -12);
    EXPECT_TRUE(font.lfUnderline);
    host.setFont(win::Font("Times New Roman", -14, true));
    font = win::Font::of(link.handle()).description();
    EXPECT_STREQ(font.lfFaceName, "Times New Roman");
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_TRUE(font.lfUnderline);
}

TEST_F(Link, IsWrittenInBlue) {
    const gfx::Pixel blue = gfx::rgb(0, 0, 255);
    EXPECT_TRUE(bench::pumpUntil([&] {
        const gfx::Bitmap shown = bench::captureWindow(link.handle());
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) == blue) return true;
        return false;
    }));
}

TEST_F(Link, ShowsTheHandCursorOverIt) {
    RECT r = {};
    GetWindowRect(link.handle(), &r);
    bench::moveMouseTo((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_TRUE(bench::pumpUntil([] { return GetCursor() == LoadCursor(nullptr, IDC_HAND); }));
    bench::moveMouseTo(r.left - 5, r.top - 30);
    EXPECT_TRUE(bench::pumpUntil([] { return GetCursor() == LoadCursor(nullptr, IDC_ARROW); }));
}

TEST_F(Link, AClickRunsOnClick) {
    bench::clickCentre(link.handle());
    ASSERT_TRUE(bench::pumpUntil([&] { return clicks == 1; }));
    bench::settle();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
