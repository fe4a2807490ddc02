#include <gtest/gtest.h>

#include <string>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "tests/win/support/ScreenPixels.h"
#include "toolkit/win32/controls/Label.h"
#include "toolkit/win32/controls/Panel.h"

namespace {

constexpr gfx::Pixel kWhite = gfx::rgb(255, 255, 255);

// The rows and columns of a window that show anything but white.
struct Ink {
    int top = -1, bottom = -1, left = -1, right = -1;
};

Ink inkOf(HWND window) {
    const gfx::Bitmap shown = bench::captureWindow(window);
    Ink ink;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == kWhite) continue;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (x > ink.right) ink.right = x;
        }
    return ink;
}

// Labels on a white form, so that only their text shows.
class Labels : public testing::Test {
protected:
    bench::ControlHost host;

    Labels() { host.setColor(RGB(255, 255, 255)); }

    Ink settledInk(HWND window) {
        Ink ink;
        bench::pumpUntil([&] { return (ink = inkOf(window)).top >= 0; });
        return ink;
    }
};

const char kLongText[] =
    "Check or uncheck how you would like the screensaver to display. Look at the preview window to "
    "see how your options will change the screensaver's display.";

TEST_F(Labels, AWordWrappedLabelTakesSeveralLines) {
    win::Label wrapped(host.handle(), {8, 8, 200, 80}, kLongText, {true});
    win::Label single(host.handle(), {8, 100, 200, 80}, kLongText);
    const Ink wrappedInk = settledInk(wrapped.handle());
    const Ink singleInk = settledInk(single.handle());
    EXPECT_GT(wrappedInk.bottom - wrappedInk.top, 2 * (singleInk.bottom - singleInk.top));
    EXPECT_EQ(wrapped.caption(), kLongText);
}

TEST_F(Labels, ACentredLabelHasItsTextInTheMiddle) {
    win::Label centred(host.handle(), {8, 8, 409, 15}, "This screensaver contains 20 pictures.",
                       {false, win::Alignment::Center});
    const Ink ink = settledInk(centred.handle());
    EXPECT_NEAR((ink.left + ink.right) / 2, 409 / 2, 3);
}

TEST_F(Labels, ANewCaptionReplacesTheOldTextWhole) {
    win::Label label(host.handle(), {8, 8, 300, 20}, "A long first caption, wider than the next");
    const Ink before = settledInk(label.handle());
    label.setCaption("Short");
    Ink after;
    ASSERT_TRUE(
        bench::pumpUntil([&] { return (after = inkOf(label.handle())).right < before.right / 2; }));
    EXPECT_EQ(label.caption(), "Short");
}

struct BevelCase {
    const char* name;
    win::Bevel bevel;
    int shadowColour;  // of the top left edge; -1: the panel's own colour
};

class PanelBevel : public testing::TestWithParam<BevelCase> {};

TEST_P(PanelBevel, DrawsItsEdgeOverItsOwnColour) {
    const BevelCase& c = GetParam();
    bench::ControlHost host;
    win::Panel panel(host.handle(), {8, 8, 108, 108}, c.bevel);
    panel.setColor(RGB(0, 0, 128));
    EXPECT_EQ(panel.color(), RGB(0, 0, 128));
    const COLORREF edge = c.shadowColour < 0 ? RGB(0, 0, 128) : GetSysColor(c.shadowColour);
    const gfx::Pixel expectedEdge = gfx::rgb(GetRValue(edge), GetGValue(edge), GetBValue(edge));
    EXPECT_TRUE(bench::pumpUntil([&] {
        const gfx::Bitmap shown = bench::captureWindow(panel.handle());
        return shown.pixel(0, 50) == expectedEdge && shown.pixel(50, 0) == expectedEdge &&
               shown.pixel(50, 50) == gfx::rgb(0, 0, 128);
    }));
}

INSTANTIATE_TEST_SUITE_P(Panel, PanelBevel,
                         testing::Values(BevelCase{"None", win::Bevel::None, -1},
                                         BevelCase{"Space", win::Bevel::Space, -1},
                                         BevelCase{"Lowered", win::Bevel::Lowered, COLOR_BTNSHADOW},
                                         BevelCase{"Raised", win::Bevel::Raised,
                                                   COLOR_BTNHIGHLIGHT}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
