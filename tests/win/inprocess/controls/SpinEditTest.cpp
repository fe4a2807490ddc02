#include <gtest/gtest.h>

#include <string>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "tests/win/support/Input.h"
#include "toolkit/win32/controls/SpinEdit.h"

namespace {

// The pause between pictures: 2 to 60, 5 at first.
class PauseSpin : public testing::Test {
protected:
    bench::ControlHost host;
    win::SpinEdit spin{host.handle(), {8, 256, 73, 24}, 2, 60, 5};
    int changes = 0;

    PauseSpin() {
        spin.onChange = [this] { ++changes; };
    }

    std::string shown() const {
        char text[32] = {};
        GetWindowTextA(spin.handle(), text, sizeof text);
        return text;
    }
};

struct ValueCase {
    const char* name;
    int from;
    int set;
    int shown;
    int changes;
};

class SpinFromCode : public PauseSpin, public testing::WithParamInterface<ValueCase> {};

TEST_P(SpinFromCode, ClampsAndRunsOnChangeOnlyWhenTheShownValueChanges) {
    const ValueCase& c = GetParam();
    spin.setValue(c.from);
    changes = 0;
    spin.setValue(c.set);
    EXPECT_EQ(spin.value(), c.shown);
    EXPECT_EQ(shown(), std::to_string(c.shown));
    EXPECT_EQ(changes, c.changes);
}

INSTANTIATE_TEST_SUITE_P(
    SpinEdit, SpinFromCode,
    testing::Values(ValueCase{"ZeroBecomesTheMinimum", 5, 0, 2, 1},
                    ValueCase{"OneBecomesTheMinimum", 5, 1, 2, 1},
                    ValueCase{"AboveTheMaximumBecomesIt", 5, 61, 60, 1},
                    ValueCase{"FarAboveTheMaximumBecomesIt", 5, 1000000, 60, 1},
                    ValueCase{"AValueInRange", 5, 7, 7, 1}, ValueCase{"TheSameValue", 5, 5, 5, 0},
                    ValueCase{"BelowAtTheMinimumAlready", 2, -3, 2, 0},
                    ValueCase{"AboveAtTheMaximumAlready", 60, 99, 60, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseSpin, StartsAtItsValueBroughtIntoRangeWithoutOnChange) {
    EXPECT_EQ(spin.value(), 5);
    EXPECT_EQ(shown(), "5");
    win::SpinEdit low(host.handle(), {100, 256, 73, 24}, 2, 60, 1);
    EXPECT_EQ(low.value(), 2);
    EXPECT_EQ(low.minimum(), 2);
    EXPECT_EQ(low.maximum(), 60);
}

TEST_F(PauseSpin, UpAndDownKeysStepByOneWithinTheRange) {
    spin.setFocus();
    bench::pressKey(VK_UP);
    ASSERT_TRUE(bench::pumpUntil([&] { return spin.value() == 6; }));
    bench::pressKey(VK_DOWN);
    bench::pressKey(VK_DOWN);
    ASSERT_TRUE(bench::pumpUntil([&] { return spin.value() == 4; }));
    EXPECT_EQ(changes, 3);
    spin.setValue(60);
    changes = 0;
    bench::pressKey(VK_UP);
    bench::pressKey(VK_DOWN);
    ASSERT_TRUE(bench::pumpUntil([&] { return spin.value() == 59; }));
    EXPECT_EQ(changes, 1);  // the Up at the maximum changed nothing
    EXPECT_EQ(shown(), "59");
}

TEST_F(PauseSpin, TypingIsRefused) {
    spin.setFocus();
    bench::typeText("9");
    bench::pressKey(VK_BACK);
    bench::pressKey(VK_UP);
    ASSERT_TRUE(bench::pumpUntil([&] { return spin.value() == 6; }));
    EXPECT_EQ(shown(), "6");
    EXPECT_EQ(changes, 1);
}

TEST_F(PauseSpin, TheArrowsStepByOne) {
    RECT arrows = {};
    GetClientRect(spin.arrowsHandle(), &arrows);
    const POINT up = {arrows.right / 2, arrows.bottom / 4};
    const POINT down = {arrows.right / 2, arrows.bottom * 3 / 4};
    bench::clickAt(spin.arrowsHandle(), up);
    ASSERT_TRUE(bench::pumpUntil([&] { return spin.value() == 6; }));
    bench::clickAt(spin.arrowsHandle(), down);
    bench::clickAt(spin.arrowsHandle(), down);
    ASSERT_TRUE(bench::pumpUntil([&] { return spin.value() == 4; }));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(shown(), "4");
}

TEST_F(PauseSpin, TheArrowsStopAtTheMinimum) {
    spin.setValue(3);
    changes = 0;
    RECT arrows = {};
    GetClientRect(spin.arrowsHandle(), &arrows);
    const POINT down = {arrows.right / 2, arrows.bottom * 3 / 4};
    bench::clickAt(spin.arrowsHandle(), down);
    bench::clickAt(spin.arrowsHandle(), down);
    bench::clickAt(spin.arrowsHandle(), down);
    ASSERT_TRUE(bench::pumpUntil([&] { return spin.value() == 2; }));
    bench::settle();
    EXPECT_EQ(spin.value(), 2);
    EXPECT_EQ(changes, 1);
}

TEST_F(PauseSpin, TheArrowsLieInsideTheBox) {
    RECT box = {}, arrows = {};
    GetWindowRect(spin.handle(), &box);
    GetWindowRect(spin.arrowsHandle(), &arrows);
    EXPECT_EQ(box.right - box.left, 73);
    EXPECT_EQ(box.bottom - box.top, 24);
    EXPECT_GE(arrows.left, box.left);
    EXPECT_LE(arrows.right, box.right);
    EXPECT_GT(arrows.right - arrows.left, 8);
}

}  // namespace
