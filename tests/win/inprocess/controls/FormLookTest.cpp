#include <windows.h>

#include <gtest/gtest.h>
#include <uxtheme.h>

#include <string>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "tests/win/support/ScreenPixels.h"
#include "toolkit/win32/controls/CheckBox.h"
#include "toolkit/win32/controls/Label.h"
#include "toolkit/win32/controls/PageControl.h"
#include "toolkit/win32/controls/Panel.h"

namespace {

std::string fontFaceOf(HWND window) {
    LOGFONTA font = {};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfFaceName;
}

gfx::Pixel asPixel(COLORREF c) { return gfx::rgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Waits until the screen shows the colour at a point of a window's client area.
bool showsColourAt(HWND window, POINT at, COLORREF colour) {
    return bench::pumpUntil(
        [&] { return bench::captureWindow(window).pixel(at.x, at.y) == asPixel(colour); });
}

TEST(Form, IsCentredWithTheClientSizeAskedFor) {
    bench::ControlHost host(438, 370);
    RECT client = {}, frame = {};
    GetClientRect(host.handle(), &client);
    GetWindowRect(host.handle(), &frame);
    EXPECT_EQ(client.right, 438);
    EXPECT_EQ(client.bottom, 370);
    EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2);
    EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2);
}

TEST(Form, CaptionIsSetAndRead) {
    bench::ControlHost host;
    host.setCaption("Ostrelle Setup");
    EXPECT_EQ(host.caption(), "Ostrelle Setup");
    char text[64] = {};
    GetWindowTextA(host.handle(), text, sizeof text);
    EXPECT_STREQ(text, "Ostrelle Setup");
}

TEST(Form, ItsFontReachesEveryControlButThoseWithTheirOwn) {
    bench::ControlHost host;
    win::Panel panel(host.handle(), {0, 0, 200, 100});
    win::Label before(panel.handle(), {8, 8, 100, 20}, "before");
    win::Label own(host.handle(), {8, 120, 100, 20}, "own");
    own.setFont(win::Font("Courier New", -16, true));
    host.setFont(win::Font("Arial", -12));
    win::Label after(host.handle(), {8, 150, 100, 20}, "after");
    EXPECT_EQ(fontFaceOf(before.handle()), "Arial");
    EXPECT_EQ(fontFaceOf(after.handle()), "Arial");
    EXPECT_EQ(fontFaceOf(own.handle()), "Courier New");
    EXPECT_EQ(win::Font::of(own.handle()).height(), -16);
    EXPECT_TRUE(win::Font::of(own.handle()).bold());
    EXPECT_EQ(win::Font::of(after.handle()).height(), -12);
}

TEST(Form, ItsColourShowsBehindLabelsCheckBoxesPanelsAndPagesAtOnce) {
    bench::ControlHost host;
    win::Label label(host.handle(), {8, 8, 100, 20}, "label");
    win::CheckBox box(host.handle(), {8, 40, 100, 20}, "");
    win::Panel clear(host.handle(), {8, 70, 100, 40}, win::Bevel::None);
    win::Label onPanel(clear.handle(), {10, 10, 60, 20}, "x");
    win::Panel own(host.handle(), {120, 70, 100, 40}, win::Bevel::None);
    own.setColor(RGB(0, 0, 128));
    win::Label onOwn(own.handle(), {10, 10, 60, 20}, "x");
    win::PageControl pages(host.handle(), {8, 120, 300, 200});
    // Without a visual style (a style name that names none), a page shows the form's colour.
    SetWindowTheme(pages.handle(), L" ", L" ");
    win::TabSheet& sheet = pages.addPage("one");
    win::Label onSheet(sheet.handle(), {10, 10, 200, 20}, "x");

    for (COLORREF colour : {RGB(200, 30, 40), RGB(252, 252, 252)}) {
        host.setColor(colour);
        EXPECT_EQ(host.color(), colour);
        // Right edges: away from the text and the box.
        EXPECT_TRUE(showsColourAt(label.handle(), {98, 10}, colour));
        EXPECT_TRUE(showsColourAt(box.handle(), {98, 10}, colour));
        EXPECT_TRUE(showsColourAt(onPanel.handle(), {58, 10}, colour));
        EXPECT_TRUE(showsColourAt(clear.handle(), {95, 35}, colour));
        EXPECT_TRUE(showsColourAt(onSheet.handle(), {198, 10}, colour));
        EXPECT_TRUE(showsColourAt(onOwn.handle(), {58, 10}, RGB(0, 0, 128)));
    }
    own.useParentColor();
    EXPECT_TRUE(showsColourAt(onOwn.handle(), {58, 10}, RGB(252, 252, 252)));
}

TEST(Form, APageWithAVisualStyleShowsThePageTextureBehindItsLabels) {
    bench::ControlHost host;
    host.setColor(RGB(200, 30, 40));
    win::PageControl pages(host.handle(), {8, 8, 300, 200});
    win::TabSheet& sheet = pages.addPage("one");
    win::Label onSheet(sheet.handle(), {10, 10, 100, 20}, "x");
    RECT page = {};
    GetClientRect(sheet.handle(), &page);
    // The bench's Wine has its light style on; the test says so if it has not.
    HTHEME style = OpenThemeData(pages.handle(), L"TAB");
    ASSERT_NE(style, nullptr) << "no visual style on the bench";
    CloseThemeData(style);
    EXPECT_TRUE(bench::pumpUntil([&] {
        const gfx::Bitmap shown = bench::captureWindow(sheet.handle());
        const gfx::Pixel texture = shown.pixel(page.right - 5, 20);
        return texture != asPixel(RGB(200, 30, 40)) && shown.pixel(108, 20) == texture;
    }));
}

TEST(Form, WithoutAColourOfItsOwnItShowsTheButtonFace) {
    bench::ControlHost host;
    win::Label label(host.handle(), {8, 8, 100, 20}, "label");
    EXPECT_EQ(host.color(), GetSysColor(COLOR_BTNFACE));
    EXPECT_TRUE(showsColourAt(label.handle(), {98, 10}, GetSysColor(COLOR_BTNFACE)));
}

}  // namespace
