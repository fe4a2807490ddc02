#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "tests/win/support/Input.h"
#include "toolkit/win32/controls/ComboBox.h"

namespace {

// Three texts to choose from; every change is written down as the item
// chosen when onChange ran.
class ThreeModes : public testing::Test {
protected:
    bench::ControlHost host;
    win::ComboBox list{host.handle(),
                       {160, 34, 257, 21},
                       {"Stretched to the screen's shape", "In proportion, filling the screen",
                        "In proportion, the whole photograph"}};
    std::vector<int> changes;

    ThreeModes() {
        list.onChange = [this] { changes.push_back(list.selected()); };
    }

    int shown() const { return static_cast<int>(SendMessageA(list.handle(), CB_GETCURSEL, 0, 0)); }
    bool dropped() const { return SendMessageA(list.handle(), CB_GETDROPPEDSTATE, 0, 0) != 0; }
};

TEST_F(ThreeModes, StartsWithNothingChosenAndItsItemsInOrder) {
    EXPECT_EQ(list.selected(), -1);
    EXPECT_EQ(shown(), -1);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(2), "In proportion, the whole photograph");
    ASSERT_EQ(SendMessageA(list.handle(), CB_GETCOUNT, 0, 0), 3);
    char text[64] = {};
    SendMessageA(list.handle(), CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "In proportion, filling the screen");
    EXPECT_THROW(list.item(3), std::out_of_range);
}

TEST_F(ThreeModes, TheClosedBoxHasItsHeightAndTheOpenListRoomForEveryItem) {
    RECT box = {};
    GetWindowRect(list.handle(), &box);
    EXPECT_EQ(box.right - box.left, 257);
    EXPECT_EQ(box.bottom - box.top, 21);
    list.setFocus();
    bench::pressKeys({VK_MENU, VK_DOWN});
    ASSERT_TRUE(bench::pumpUntil([&] { return dropped(); }));
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(list.handle(), &info));
    RECT open = {};
    GetClientRect(info.hwndList, &open);
    const auto itemHeight = static_cast<int>(SendMessageA(list.handle(), CB_GETITEMHEIGHT, 0, 0));
    EXPECT_GE(open.bottom, 3 * itemHeight);
    bench::pressKey(VK_ESCAPE);
    ASSERT_TRUE(bench::pumpUntil([&] { return !dropped(); }));
}

struct CodeCase {
    const char* name;
    int from;
    int set;
    std::vector<int> changes;
};

class ComboFromCode : public ThreeModes, public testing::WithParamInterface<CodeCase> {};

TEST_P(ComboFromCode, RunsOnChangeOnlyWhenTheChosenItemChanges) {
    const CodeCase& c = GetParam();
    if (c.from >= 0) list.setSelected(c.from);
    changes.clear();
    list.setSelected(c.set);
    EXPECT_EQ(list.selected(), c.set);
    EXPECT_EQ(shown(), c.set);
    EXPECT_EQ(changes, c.changes);
}

INSTANTIATE_TEST_SUITE_P(ComboBox, ComboFromCode,
                         testing::Values(CodeCase{"FirstChoice", -1, 0, {0}},
                                         CodeCase{"AnotherItem", 0, 2, {2}},
                                         CodeCase{"TheSameItem", 1, 1, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThreeModes, AnIndexOutsideTheItemsThrowsAndChangesNothing) {
    list.setSelected(1);
    changes.clear();
    for (int index : {-1, 3, 1000}) {
        EXPECT_THROW(list.setSelected(index), std::out_of_range) << index;
        EXPECT_EQ(list.selected(), 1);
        EXPECT_EQ(shown(), 1);
    }
    EXPECT_TRUE(changes.empty());
}

TEST_F(ThreeModes, ArrowsHomeAndEndChooseInTheClosedBox) {
    list.setSelected(0);
    changes.clear();
    list.setFocus();
    bench::pressKey(VK_DOWN);
    ASSERT_TRUE(bench::pumpUntil([&] { return changes.size() == 1; }));
    bench::pressKey(VK_END);
    ASSERT_TRUE(bench::pumpUntil([&] { return changes.size() == 2; }));
    bench::pressKey(VK_DOWN);  // at the last item already
    bench::pressKey(VK_HOME);
    ASSERT_TRUE(bench::pumpUntil([&] { return changes.size() == 3; }));
    bench::pressKey(VK_UP);  // at the first already
    bench::pressKey(VK_DOWN);
    ASSERT_TRUE(bench::pumpUntil([&] { return changes.size() == 4; }));
    bench::settle();
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_FALSE(dropped());
}

TEST_F(ThreeModes, TheOpenListTakesTheItemOnEnterAndEscClosesItOnWhatIsChosen) {
    list.setSelected(0);
    list.setFocus();
    changes.clear();
    bench::pressKey(VK_F4);
    ASSERT_TRUE(bench::pumpUntil([&] { return dropped(); }));
    bench::pressKey(VK_DOWN);
    bench::pressKey(VK_DOWN);
    bench::pressKey(VK_RETURN);
    ASSERT_TRUE(bench::pumpUntil([&] { return !dropped() && list.selected() == 2; }));
    bench::settle();
    EXPECT_EQ(changes.back(), 2);

    changes.clear();
    bench::pressKeys({VK_MENU, VK_DOWN});
    ASSERT_TRUE(bench::pumpUntil([&] { return dropped(); }));
    bench::pressKey(VK_UP);
    bench::pressKey(VK_ESCAPE);
    ASSERT_TRUE(bench::pumpUntil([&] { return !dropped(); }));
    bench::settle();
    // Windows goes back to the item before, Wine keeps the one moved to:
    // either way what the box shows is what is chosen, and was told.
    EXPECT_EQ(list.selected(), shown());
    EXPECT_EQ(changes.empty() ? 2 : changes.back(), list.selected());
}

TEST_F(ThreeModes, AClickOpensTheListAndAClickOnAnItemChoosesIt) {
    list.setSelected(0);
    changes.clear();
    bench::clickCentre(list.handle());
    ASSERT_TRUE(bench::pumpUntil([&] { return dropped(); }));
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(list.handle(), &info));
    RECT third = {};
    SendMessageA(info.hwndList, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&third));
    bench::clickAt(info.hwndList, {(third.left + third.right) / 2, (third.top + third.bottom) / 2});
    ASSERT_TRUE(bench::pumpUntil([&] { return !dropped() && list.selected() == 2; }));
    bench::settle();
    EXPECT_EQ(changes.back(), 2);
    EXPECT_EQ(shown(), 2);
}

TEST_F(ThreeModes, WithoutOnChangeAChoiceRunsNothing) {
    list.onChange = nullptr;
    list.setSelected(2);
    EXPECT_EQ(list.selected(), 2);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
