#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "tests/win/support/Input.h"
#include "toolkit/win32/controls/Button.h"
#include "toolkit/win32/controls/Edit.h"
#include "toolkit/win32/controls/Panel.h"

namespace {

// A form as the programs build theirs: an edit box, a default, a cancel and
// a third button, every press counted by name.
class DialogKeys : public testing::Test {
protected:
    bench::ControlHost host;
    win::Edit edit{host.handle(), {16, 16, 200, 21}, "text"};
    win::Panel panel{host.handle(), {16, 48, 220, 40}};
    win::Edit inner{panel.handle(), {8, 8, 150, 21}};
    win::Button ok{host.handle(), {24, 280, 75, 25}, "&Ok"};
    win::Button cancel{host.handle(), {120, 280, 75, 25}, "&Cancel"};
    win::Button test{host.handle(), {220, 280, 75, 25}, "&Test"};
    std::map<std::string, int> presses;

    DialogKeys() {
        ok.setDefault(true);
        cancel.setCancel(true);
        ok.onClick = [this] { ++presses["ok"]; };
        cancel.onClick = [this] { ++presses["cancel"]; };
        test.onClick = [this] { ++presses["test"]; };
    }

    int total() const {
        int sum = 0;
        for (const auto& [name, count] : presses) sum += count;
        return sum;
    }
};

struct KeyCase {
    const char* name;
    const char* focus;  // "edit" or a button's name
    WORD modifier;      // 0: none
    WORD key;
    const char* pressed;
};

class DialogKeyCases : public DialogKeys, public testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeyCases, PressTheRightButtonThroughTheMessageLoop) {
    const KeyCase& c = GetParam();
    const std::map<std::string, win::Control*> controls = {
        {"edit", &edit}, {"ok", &ok}, {"cancel", &cancel}, {"test", &test}};
    controls.at(c.focus)->setFocus();
    if (c.modifier)
        bench::pressKeys({c.modifier, c.key});
    else
        bench::pressKey(c.key);
    ASSERT_TRUE(bench::pumpUntil([&] { return total() > 0; }));
    bench::settle();
    EXPECT_EQ(presses, (std::map<std::string, int>{{c.pressed, 1}}));
}

INSTANTIATE_TEST_SUITE_P(
    Form, DialogKeyCases,
    testing::Values(KeyCase{"EnterInAnEditPressesTheDefault", "edit", 0, VK_RETURN, "ok"},
                    KeyCase{"EscInAnEditPressesTheCancel", "edit", 0, VK_ESCAPE, "cancel"},
                    KeyCase{"EnterOnAnotherButtonPressesThatOne", "test", 0, VK_RETURN, "test"},
                    KeyCase{"EscOnAnotherButtonPressesTheCancel", "test", 0, VK_ESCAPE, "cancel"},
                    KeyCase{"SpaceOnAButtonPressesIt", "cancel", 0, VK_SPACE, "cancel"},
                    KeyCase{"AltAndMnemonicPressesItsButton", "edit", VK_MENU, 'T', "test"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogKeys, ADisabledDefaultButtonIgnoresEnter) {
    ok.setEnabled(false);
    edit.setFocus();
    bench::pressKey(VK_RETURN);
    bench::pressKey(VK_ESCAPE);
    ASSERT_TRUE(bench::pumpUntil([&] { return presses["cancel"] == 1; }));
    EXPECT_EQ(presses["ok"], 0);
}

TEST_F(DialogKeys, WithoutACancelButtonEscPressesNothing) {
    cancel.setCancel(false);
    EXPECT_FALSE(cancel.isCancel());
    edit.setFocus();
    bench::pressKey(VK_ESCAPE);
    bench::pressKey(VK_RETURN);
    ASSERT_TRUE(bench::pumpUntil([&] { return presses["ok"] == 1; }));
    EXPECT_EQ(total(), 1);
}

TEST_F(DialogKeys, TabFollowsTheTabOrderIntoPanelsAndAround) {
    win::setTabOrder({&test, &edit, &panel, &cancel, &ok});
    test.setFocus();
    const std::vector<HWND> forward = {edit.handle(), inner.handle(), cancel.handle(), ok.handle(),
                                       test.handle()};
    for (HWND expected : forward) {
        bench::pressKey(VK_TAB);
        ASSERT_TRUE(bench::pumpUntil([&] { return GetFocus() == expected; }));
    }
    bench::pressKeys({VK_SHIFT, VK_TAB});
    ASSERT_TRUE(bench::pumpUntil([&] { return GetFocus() == ok.handle(); }));
    EXPECT_EQ(total(), 0);
}

TEST_F(DialogKeys, TabSkipsHiddenAndDisabledControlsAndSelectsAnEditsText) {
    win::setTabOrder({&test, &edit, &panel, &cancel, &ok});
    panel.setVisible(false);
    cancel.setEnabled(false);
    edit.setFocus();
    bench::pressKey(VK_TAB);
    ASSERT_TRUE(bench::pumpUntil([&] { return ok.focused(); }));
    bench::pressKey(VK_TAB);
    bench::pressKey(VK_TAB);
    ASSERT_TRUE(bench::pumpUntil([&] { return edit.focused(); }));
    DWORD start = 1, end = 0;
    SendMessageA(edit.handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
}

TEST_F(DialogKeys, TheDefaultButtonIsDrawnAsSuchUnlessAnotherButtonHasTheFocus) {
    const auto isDrawnDefault = [](const win::Button& b) {
        return (GetWindowLongA(b.handle(), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    };
    edit.setFocus();
    EXPECT_TRUE(isDrawnDefault(ok));
    test.setFocus();
    EXPECT_TRUE(isDrawnDefault(test));
    EXPECT_FALSE(isDrawnDefault(ok));
    edit.setFocus();
    EXPECT_TRUE(isDrawnDefault(ok));
    EXPECT_FALSE(isDrawnDefault(test));
}

TEST_F(DialogKeys, ReactivationGivesTheFocusBackToTheControlThatHadIt) {
    cancel.setFocus();
    {
        bench::ControlHost other(100, 100, "TOtherHost");
        EXPECT_FALSE(cancel.focused());
    }
    host.show();
    ASSERT_TRUE(bench::pumpUntil([&] { return GetActiveWindow() == host.handle(); }));
    EXPECT_TRUE(cancel.focused());
}

TEST_F(DialogKeys, ActivationFocusesTheFirstControlInTabOrder) {
    bench::ControlHost fresh(200, 100, "TFreshHost");
    win::Button first(fresh.handle(), {8, 8, 75, 25}, "first");
    win::Button second(fresh.handle(), {8, 40, 75, 25}, "second");
    win::setTabOrder({&second, &first});
    host.show();
    ASSERT_TRUE(bench::pumpUntil([&] { return GetActiveWindow() == host.handle(); }));
    fresh.show();
    ASSERT_TRUE(bench::pumpUntil([&] { return GetActiveWindow() == fresh.handle(); }));
    EXPECT_TRUE(second.focused());
}

// A form that notes what is asked of its keyboard cues. (Wine keeps no such
// state, so the request is what can be seen.)
class CueHost : public bench::ControlHost {
public:
    std::vector<WPARAM> cueChanges;

protected:
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message == WM_CHANGEUISTATE) cueChanges.push_back(wParam);
        return ControlHost::handleMessage(message, wParam, lParam, result);
    }
};

TEST(KeyboardCues, AKeyShowsTheFocusRectangleAltTheMnemonicsTooAClickNeither) {
    CueHost host;
    win::Edit edit{host.handle(), {16, 16, 200, 21}, "text"};
    win::Button button{host.handle(), {24, 280, 75, 25}, "&Ok"};
    bench::clickCentre(edit.handle());
    ASSERT_TRUE(bench::pumpUntil([&] { return edit.focused(); }));
    bench::settle();
    EXPECT_TRUE(host.cueChanges.empty());
    bench::pressKey(VK_TAB);
    ASSERT_TRUE(bench::pumpUntil([&] { return button.focused(); }));
    EXPECT_EQ(host.cueChanges.back(), MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS));
    // (Alt alone would open the system menu.)
    bench::pressKeys({VK_MENU, 'O'});
    EXPECT_TRUE(bench::pumpUntil([&] {
        return host.cueChanges.back() == MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL);
    }));
}

}  // namespace
