#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "tests/win/support/Input.h"
#include "toolkit/win32/controls/CheckListBox.h"

namespace {

// The effect list as the setup dialog fills it; onClick and onClickCheck
// write down the marks they see.
class EffectList : public testing::Test {
protected:
    bench::ControlHost host;
    win::CheckListBox list{host.handle(), {8, 40, 409, 201}};
    std::vector<std::string> clicks;
    std::vector<std::string> checks;

    EffectList() {
        list.setItemHeight(15);
        for (int i = 1; i <= 30; ++i) list.addItem("Effect " + std::to_string(i));
        list.onClick = [this] { clicks.push_back(marks()); };
        list.onClickCheck = [this] { checks.push_back(marks()); };
    }

    std::string marks() const {
        std::string m;
        for (int i = 0; i < list.count(); ++i) m += list.checked(i) ? '1' : '0';
        return m;
    }

    RECT itemRect(int index) const {
        RECT r = {};
        SendMessageA(list.handle(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    POINT onBox(int index) const { return {itemRect(index).left + 8, itemRect(index).top + 7}; }
    POINT onText(int index) const { return {itemRect(index).left + 80, itemRect(index).top + 7}; }
};

TEST_F(EffectList, ItemsComeInOrderWithTheirHeight) {
    EXPECT_EQ(list.count(), 30);
    EXPECT_EQ(list.item(0), "Effect 1");
    EXPECT_EQ(list.item(29), "Effect 30");
    EXPECT_EQ(list.itemHeight(), 15);
    EXPECT_EQ(itemRect(1).top - itemRect(0).top, 15);
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(marks(), std::string(30, '0'));
}

TEST_F(EffectList, SetCheckedRunsNothing) {
    list.setChecked(2, true);
    list.setChecked(2, true);
    list.setChecked(5, false);
    EXPECT_TRUE(list.checked(2));
    EXPECT_FALSE(list.checked(5));
    bench::settle();
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(checks.empty());
}

class OutOfRange : public EffectList, public testing::WithParamInterface<int> {};

TEST_P(OutOfRange, IndexThrowsWithTheListsMessage) {
    const int index = GetParam();
    const std::string message = "List index out of bounds (" + std::to_string(index) + ")";
    try {
        list.setChecked(index, true);
        FAIL() << "no error for " << index;
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(e.what(), message);
    }
    EXPECT_THROW(list.checked(index), std::out_of_range);
    EXPECT_EQ(marks(), std::string(30, '0'));
}

INSTANTIATE_TEST_SUITE_P(CheckListBox, OutOfRange, testing::Values(-1, 30, 31, 1000));

TEST_F(EffectList, AClickOnAnItemsTextSelectsItAndRunsOnClick) {
    bench::clickAt(list.handle(), onText(4));
    ASSERT_TRUE(bench::pumpUntil([&] { return !clicks.empty(); }));
    bench::settle();
    EXPECT_EQ(list.selectedIndex(), 4);
    EXPECT_EQ(clicks, std::vector<std::string>{std::string(30, '0')});
    EXPECT_TRUE(checks.empty());
}

TEST_F(EffectList, AClickOnAnItemsBoxTogglesItBeforeOnClickCheckAndOnClickRun) {
    std::string expected(30, '0');
    expected[2] = '1';
    bench::clickAt(list.handle(), onBox(2));
    ASSERT_TRUE(bench::pumpUntil([&] { return !clicks.empty(); }));
    bench::settle();
    EXPECT_EQ(checks, std::vector<std::string>{expected});
    EXPECT_EQ(clicks, std::vector<std::string>{expected});
}

TEST_F(EffectList, AClickOnTheSelectedItemRunsOnClickAgain) {
    bench::clickAt(list.handle(), onText(7));
    ASSERT_TRUE(bench::pumpUntil([&] { return clicks.size() == 1; }));
    bench::clickAt(list.handle(), onText(7));
    ASSERT_TRUE(bench::pumpUntil([&] { return clicks.size() == 2; }));
    EXPECT_EQ(list.selectedIndex(), 7);
}

TEST_F(EffectList, AKeyThatMovesTheSelectionRunsOnClick) {
    bench::clickAt(list.handle(), onText(3));
    ASSERT_TRUE(bench::pumpUntil([&] { return clicks.size() == 1; }));
    bench::pressKey(VK_DOWN);
    ASSERT_TRUE(bench::pumpUntil([&] { return clicks.size() == 2; }));
    EXPECT_EQ(list.selectedIndex(), 4);
}

TEST_F(EffectList, SpaceTogglesTheSelectedItemWithOnClickCheckAlone) {
    bench::clickAt(list.handle(), onText(9));
    ASSERT_TRUE(bench::pumpUntil([&] { return clicks.size() == 1; }));
    bench::pressKey(VK_SPACE);
    ASSERT_TRUE(bench::pumpUntil([&] { return list.checked(9); }));
    bench::pressKey(VK_SPACE);
    ASSERT_TRUE(bench::pumpUntil([&] { return !list.checked(9); }));
    bench::settle();
    EXPECT_EQ(clicks.size(), 1u);
    std::string marked(30, '0');
    marked[9] = '1';
    EXPECT_EQ(checks, (std::vector<std::string>{marked, std::string(30, '0')}));
    EXPECT_EQ(list.selectedIndex(), 9);
}

}  // namespace
