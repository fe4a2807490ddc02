#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/ScreenPixels.h"
#include "toolkit/win32/controls/CheckBox.h"

namespace {

// A box whose handlers write down what they saw, in order.
class CheckBoxEvents : public testing::Test {
protected:
    bench::ControlHost host;
    win::CheckBox box{host.handle(), {144, 40, 153, 17}, "Picture 1"};
    std::vector<std::string> events;

    CheckBoxEvents() {
        box.onClick = [this] {
            events.push_back(std::string("click ") + (box.checked() ? "on" : "off"));
        };
        box.onMouseUp = [this](win::MouseButton button) {
            const char* name = button == win::MouseButton::Left    ? "left"
                               : button == win::MouseButton::Right ? "right"
                                                                   : "middle";
            events.push_back(std::string("up ") + name + (box.checked() ? " on" : " off"));
        };
    }
};

struct CodeCase {
    const char* name;
    bool initially;
    bool set;
    std::vector<std::string> events;
};

class CheckBoxFromCode : public CheckBoxEvents, public testing::WithParamInterface<CodeCase> {};

TEST_P(CheckBoxFromCode, RunsOnClickOnlyWhenTheStateChanges) {
    const CodeCase& c = GetParam();
    box.setChecked(c.initially);
    events.clear();
    box.setChecked(c.set);
    EXPECT_EQ(box.checked(), c.set);
    EXPECT_EQ(events, c.events);
}

INSTANTIATE_TEST_SUITE_P(CheckBox, CheckBoxFromCode,
                         testing::Values(CodeCase{"OffToOff", false, false, {}},
                                         CodeCase{"OnToOn", true, true, {}},
                                         CodeCase{"OffToOn", false, true, {"click on"}},
                                         CodeCase{"OnToOff", true, false, {"click off"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct InputCase {
    const char* name;
    DWORD down;
    DWORD up;
    std::vector<std::string> events;
    bool checkedAfter;
};

class CheckBoxByUser : public CheckBoxEvents, public testing::WithParamInterface<InputCase> {};

TEST_P(CheckBoxByUser, ToggleAndMouseUpInOrder) {
    const InputCase& c = GetParam();
    bench::clickAt(box.handle(), {6, 8}, c.down, c.up);
    ASSERT_TRUE(bench::pumpUntil([&] { return events.size() >= c.events.size(); }));
    bench::settle();
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(box.checked(), c.checkedAfter);
}

INSTANTIATE_TEST_SUITE_P(CheckBox, CheckBoxByUser,
                         testing::Values(InputCase{"LeftClickTogglesThenMouseUp",
                                                   MOUSEEVENTF_LEFTDOWN,
                                                   MOUSEEVENTF_LEFTUP,
                                                   {"click on", "up left on"},
                                                   true},
                                         InputCase{"RightClickTogglesNothing",
                                                   MOUSEEVENTF_RIGHTDOWN,
                                                   MOUSEEVENTF_RIGHTUP,
                                                   {"up right off"},
                                                   false},
                                         InputCase{"MiddleClickTogglesNothing",
                                                   MOUSEEVENTF_MIDDLEDOWN,
                                                   MOUSEEVENTF_MIDDLEUP,
                                                   {"up middle off"},
                                                   false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckBoxEvents, SpaceTogglesAndRunsOnClickWithoutMouseUp) {
    box.setFocus();
    bench::pressKey(VK_SPACE);
    ASSERT_TRUE(bench::pumpUntil([&] { return !events.empty(); }));
    bench::settle();
    EXPECT_EQ(events, std::vector<std::string>{"click on"});
}

TEST_F(CheckBoxEvents, WithoutOnClickAChangeRunsNothing) {
    box.onClick = nullptr;
    box.setChecked(true);
    bench::clickAt(box.handle(), {6, 8});
    ASSERT_TRUE(bench::pumpUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"up left off"});
}

TEST_F(CheckBoxEvents, CaptionMayBeEmptyAndChanged) {
    win::CheckBox bare(host.handle(), {144, 0, 17, 33});
    EXPECT_EQ(bare.caption(), "");
    box.setCaption("Picture 19");
    EXPECT_EQ(box.caption(), "Picture 19");
}

TEST(CheckBoxWithoutCaption, ShowsItsFocusRoundTheBoxKeepsItOverARepaintAndLeavesNone) {
    bench::ControlHost host;
    win::CheckBox box{host.handle(), {144, 0, 17, 33}};
    win::CheckBox other{host.handle(), {144, 40, 17, 33}};
    const auto shown = [&] { return bench::captureWindow(box.handle()); };
    other.setFocus();
    bench::settle();
    const gfx::Bitmap unfocused = shown();

    box.setFocus();
    gfx::Bitmap focused;
    ASSERT_TRUE(bench::pumpUntil([&] { return (focused = shown()) != unfocused; }));
    // Around the box, not on it: its middle row is as it was.
    for (int x = 4; x < 12; ++x) EXPECT_EQ(focused.pixel(x, 16), unfocused.pixel(x, 16)) << x;
    RedrawWindow(box.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    bench::settle();
    EXPECT_EQ(shown(), focused);

    other.setFocus();
    EXPECT_TRUE(bench::pumpUntil([&] { return shown() == unfocused; }));
}

}  // namespace
