#include <gtest/gtest.h>

#include <memory>

#include "tests/win/inprocess/GdiObjects.h"
#include "tests/win/inprocess/controls/ControlBench.h"
#include "toolkit/win32/controls/Button.h"
#include "toolkit/win32/controls/CheckBox.h"
#include "toolkit/win32/controls/CheckListBox.h"
#include "toolkit/win32/controls/DirectoryListBox.h"
#include "toolkit/win32/controls/DriveComboBox.h"
#include "toolkit/win32/controls/Edit.h"
#include "toolkit/win32/controls/Image.h"
#include "toolkit/win32/controls/Label.h"
#include "toolkit/win32/controls/LinkLabel.h"
#include "toolkit/win32/controls/PageControl.h"
#include "toolkit/win32/controls/Panel.h"
#include "toolkit/win32/controls/SpinEdit.h"

namespace {

// One of every control, as a dialog page holds them, painted once.
struct EveryControl {
    win::PageControl pages;
    win::TabSheet& sheet;
    win::Panel panel;
    win::Image picture;
    win::Image icon;
    win::Label label;
    win::Label ownFont;
    win::LinkLabel link;
    win::CheckBox box;
    win::CheckListBox list;
    win::SpinEdit spin;
    win::DirectoryListBox folders;
    win::DriveComboBox drives;
    win::Edit edit;
    win::Button button;

    explicit EveryControl(HWND form)
        : pages(form, {0, 0, 440, 330}),
          sheet((pages.addPage("Screen"), pages.addPage("Music"))),
          panel(sheet.handle(), {8, 8, 108, 108}, win::Bevel::Lowered),
          picture(panel.handle(), {1, 1, 105, 105}),
          icon(sheet.handle(), {120, 8, 32, 32}),
          label(sheet.handle(), {160, 8, 200, 40}, "A label that wraps its words", {true}),
          ownFont(sheet.handle(), {160, 50, 200, 20}, "Own font"),
          link(sheet.handle(), {160, 80, 200, 20}, "http://example.com/"),
          box(sheet.handle(), {160, 110, 100, 17}, "Check"),
          list(sheet.handle(), {8, 130, 150, 80}),
          spin(sheet.handle(), {170, 130, 73, 24}, 2, 60, 5),
          folders(sheet.handle(), {8, 215, 200, 80}),
          drives(sheet.handle(), {220, 215, 150, 21}, folders),
          edit(sheet.handle(), {220, 250, 150, 21}, "text"),
          button(form, {350, 300, 75, 25}, "&Ok") {
        pages.setActivePage(1);
        picture.setPicture(gfx::Bitmap(105, 105, gfx::rgb(1, 2, 3)));
        icon.loadIconResource("ABOUTICON");
        ownFont.setFont(win::Font("Arial", -16, true));
        for (int i = 0; i < 30; ++i) list.addItem("Effect " + std::to_string(i));
        list.setChecked(3, true);
        button.setDefault(true);
        UpdateWindow(form);
        RedrawWindow(form, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
};

BOOL CALLBACK countWindow(HWND window, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    EnumChildWindows(window, countWindow, count);
    return TRUE;
}

// The windows of this thread and all their children (USER objects; Wine
// counts none through GetGuiResources).
int windowsOfThread() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), countWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(Controls, LeaveNoGdiObjectsOrWindowsBehindOverManyPages) {
    bench::ControlHost host;
    const auto cycle = [&](int i) {
        host.setFont(win::Font(i % 2 ? "Arial" : "MS Sans Serif", -11 - i % 3));
        host.setColor(RGB(i, 2 * i, 3 * i));
        auto page = std::make_unique<EveryControl>(host.handle());
        page->spin.setValue(i);
        page->box.setChecked(i % 2 == 0);
        bench::settle();
    };
    cycle(0);  // the first use sets up what lasts: classes, shell icons, stock objects
    const std::size_t gdiBefore = bench::gdiObjectsInUse();
    const int windowsBefore = windowsOfThread();
    for (int i = 1; i <= 40; ++i) cycle(i);
    EXPECT_EQ(bench::gdiObjectsInUse(), gdiBefore);
    EXPECT_EQ(windowsOfThread(), windowsBefore);
}

TEST(Controls, DestroyedWithTheirFormLiveOnWithoutAWindow) {
    auto host = std::make_unique<bench::ControlHost>();
    win::Button button(host->handle(), {8, 8, 75, 25}, "&Ok");
    win::SpinEdit spin(host->handle(), {8, 40, 73, 24}, 2, 60, 5);
    host.reset();
    EXPECT_EQ(button.handle(), nullptr);
    EXPECT_EQ(spin.handle(), nullptr);
    spin.setValue(9);  // nothing to show it on, and no harm
    EXPECT_EQ(spin.value(), 9);
}

}  // namespace
