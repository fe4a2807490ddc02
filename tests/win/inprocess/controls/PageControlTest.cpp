#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "toolkit/win32/controls/Button.h"
#include "toolkit/win32/controls/PageControl.h"

namespace {

const char* const kPages[] = {"Screen", "Transitions", "Music", "About", "Services", "Pictures"};

class SixPages : public testing::Test {
protected:
    bench::ControlHost host{438, 370};
    win::PageControl pages{host.handle(), {0, 0, 441, 321}};
    int changes = 0;

    SixPages() {
        for (const char* caption : kPages) pages.addPage(caption);
        pages.onChange = [this] { ++changes; };
    }

    POINT tabCentre(int index) const {
        RECT tab = {};
        SendMessageA(pages.handle(), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tab));
        return {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
    }

    bool onlyVisible(int index) const {
        for (int i = 0; i < pages.pageCount(); ++i)
            if (pages.page(i).visible() != (i == index)) return false;
        return true;
    }
};

TEST_F(SixPages, CaptionsInOrderWithTheFirstPageActive) {
    ASSERT_EQ(pages.pageCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pages.pageCaption(i), kPages[i]);
        char text[32] = {};
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(pages.handle(), TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
        EXPECT_STREQ(text, kPages[i]);
    }
    EXPECT_EQ(pages.activePage(), 0);
    EXPECT_TRUE(onlyVisible(0));
    EXPECT_THROW(pages.pageCaption(6), std::out_of_range);
}

TEST_F(SixPages, SettingThePageFromCodeShowsItAndRunsNothing) {
    pages.setActivePage(3);
    EXPECT_EQ(pages.activePage(), 3);
    EXPECT_TRUE(onlyVisible(3));
    EXPECT_EQ(changes, 0);
    EXPECT_THROW(pages.setActivePage(-1), std::out_of_range);
    EXPECT_EQ(pages.activePage(), 3);
}

TEST_F(SixPages, AClickOnATabSwitchesAndRunsOnChange) {
    bench::clickAt(pages.handle(), tabCentre(2));
    ASSERT_TRUE(bench::pumpUntil([&] { return changes == 1; }));
    EXPECT_EQ(pages.activePage(), 2);
    EXPECT_TRUE(onlyVisible(2));
}

TEST_F(SixPages, APageCoversThePageAreaAndPlacesItsControlsFromItsTopLeft) {
    const RECT area = pages.pageArea();
    win::TabSheet& music = pages.page(2);
    const win::Bounds sheet = music.bounds();
    EXPECT_EQ(sheet.left, area.left);
    EXPECT_EQ(sheet.top, area.top);
    EXPECT_EQ(sheet.width, area.right - area.left);
    EXPECT_EQ(sheet.height, area.bottom - area.top);
    EXPECT_GT(area.top, 15);  // below the tabs
    // Room for the lowest control of the dialog's pages: 256 + 25.
    EXPECT_GE(sheet.height, 281);

    win::Button onPage(music.handle(), {32, 112, 75, 21}, "x");
    POINT origin = {0, 0};
    MapWindowPoints(onPage.handle(), pages.handle(), &origin, 1);
    EXPECT_EQ(origin.x, area.left + 32);
    EXPECT_EQ(origin.y, area.top + 112);
}

TEST_F(SixPages, ControlsOnAHiddenPageAreNotReachedButKeepTheirOwnVisibility) {
    win::Button onPage(pages.page(1).handle(), {8, 8, 75, 25}, "x");
    EXPECT_TRUE(onPage.visible());
    EXPECT_FALSE(IsWindowVisible(onPage.handle()));
    pages.setActivePage(1);
    EXPECT_TRUE(IsWindowVisible(onPage.handle()));
}

TEST_F(SixPages, TheFocusLeavesAPageThatGoesForTheTabs) {
    win::Button onPage(pages.page(0).handle(), {8, 8, 75, 25}, "x");
    onPage.setFocus();
    pages.setActivePage(4);
    EXPECT_TRUE(pages.focused());
}

// The pages as the setup dialog has them: controls on some, none on others,
// and a button of the form beside them.
class PageKeys : public SixPages {
protected:
    win::Button first0{pages.page(0).handle(), {8, 8, 75, 25}, "first0"};
    win::Button first1{pages.page(1).handle(), {8, 8, 75, 25}, "first1"};
    win::Button second1{pages.page(1).handle(), {8, 40, 75, 25}, "second1"};
    win::Button first2{pages.page(2).handle(), {8, 8, 75, 25}, "first2"};
    win::Button first5{pages.page(5).handle(), {8, 8, 75, 25}, "first5"};
    win::Button ok{host.handle(), {24, 328, 75, 33}, "ok"};

    HWND named(const std::string& name) const {
        if (name == "tabs") return pages.handle();
        for (const win::Button* b : {&first0, &first1, &second1, &first2, &first5, &ok})
            if (b->caption() == name) return b->handle();
        throw std::invalid_argument(name);
    }
};

struct PageKeyCase {
    const char* name;
    int page;           // active before
    const char* focus;  // "tabs" or a button's caption
    std::vector<WORD> keys;
    int expectedPage;
    const char* expectedFocus;
};

class PageKeyCases : public PageKeys, public testing::WithParamInterface<PageKeyCase> {};

TEST_P(PageKeyCases, TurnThePageAndPlaceTheFocus) {
    const PageKeyCase& c = GetParam();
    pages.setActivePage(c.page);
    SetFocus(named(c.focus));
    bench::pressKeys(c.keys);
    ASSERT_TRUE(bench::pumpUntil([&] { return changes == 1; }));
    bench::settle();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pages.activePage(), c.expectedPage);
    EXPECT_TRUE(onlyVisible(c.expectedPage));
    EXPECT_EQ(GetFocus(), named(c.expectedFocus));
}

INSTANTIATE_TEST_SUITE_P(
    PageControl, PageKeyCases,
    testing::Values(
        PageKeyCase{"CtrlTabMovesAFocusOnThePageToTheNextPage",
                    0,
                    "first0",
                    {VK_CONTROL, VK_TAB},
                    1,
                    "first1"},
        PageKeyCase{"CtrlShiftTabGoesBackRoundFromTheFirst",
                    0,
                    "first0",
                    {VK_CONTROL, VK_SHIFT, VK_TAB},
                    5,
                    "first5"},
        PageKeyCase{
            "CtrlTabGoesOnRoundFromTheLast", 5, "first5", {VK_CONTROL, VK_TAB}, 0, "first0"},
        PageKeyCase{"APageWithoutControlsLeavesTheFocusOnTheTabs",
                    2,
                    "first2",
                    {VK_CONTROL, VK_NEXT},
                    3,
                    "tabs"},
        PageKeyCase{
            "CtrlPageDownOnTheTabsKeepsThemFocused", 0, "tabs", {VK_CONTROL, VK_NEXT}, 1, "tabs"},
        PageKeyCase{"CtrlPageUpFromAButtonOfTheFormKeepsItFocused",
                    2,
                    "ok",
                    {VK_CONTROL, VK_PRIOR},
                    1,
                    "ok"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
