#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "tests/win/support/Input.h"
#include "toolkit/win32/controls/Button.h"
#include "toolkit/win32/controls/Edit.h"

namespace {

class EditBox : public testing::Test {
protected:
    bench::ControlHost host;
    win::Button before{host.handle(), {16, 16, 75, 25}, "before"};
    win::Edit edit{
        host.handle(), {16, 60, 305, 21}, "Enter Your full Internet E-Mail Address Here!"};
    std::vector<std::string> events;

    EditBox() {
        win::setTabOrder({&before, &edit});
        edit.onMouseDown = [this] {
            events.push_back("mouse down, focused " + std::to_string(edit.focused()));
        };
        edit.onEnter = [this](bool byLeftClick) {
            events.push_back(byLeftClick ? "enter by click" : "enter");
        };
    }

    std::pair<DWORD, DWORD> selection() const {
        DWORD start = 0, end = 0;
        SendMessageA(edit.handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
};

TEST_F(EditBox, RefusesTypingBeyondItsMaximumLength) {
    edit.setMaxLength(60);
    EXPECT_EQ(edit.maxLength(), 60);
    edit.setText("");
    edit.setFocus();
    bench::typeText(std::string(59, 'a') + "bc");
    ASSERT_TRUE(bench::pumpUntil([&] { return edit.text().size() == 60; }));
    bench::settle();
    EXPECT_EQ(edit.text(), std::string(59, 'a') + "b");
}

TEST_F(EditBox, RefusesPastingBeyondItsMaximumLength) {
    edit.setMaxLength(60);
    edit.setText("12345");
    edit.setFocus();
    edit.selectAll();
    ASSERT_TRUE(OpenClipboard(host.handle()));
    EmptyClipboard();
    const std::string pasted(80, 'p');
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, pasted.size() + 1);
    memcpy(GlobalLock(memory), pasted.c_str(), pasted.size() + 1);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);  // the clipboard owns it now
    CloseClipboard();
    bench::pressKeys({VK_CONTROL, 'V'});
    ASSERT_TRUE(bench::pumpUntil([&] { return edit.text() != "12345"; }));
    EXPECT_EQ(edit.text(), std::string(60, 'p'));
}

TEST_F(EditBox, SelectAllSelectsTheWholeText) {
    SendMessageA(edit.handle(), EM_SETSEL, 3, 3);
    edit.selectAll();
    EXPECT_EQ(selection(), std::make_pair(DWORD{0}, DWORD(edit.text().size())));
}

TEST_F(EditBox, TellsTheFocusCameByTab) {
    before.setFocus();
    bench::pressKey(VK_TAB);
    ASSERT_TRUE(bench::pumpUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"enter"});
}

TEST_F(EditBox, TellsTheFocusCameByALeftClickAfterTheMouseDown) {
    before.setFocus();
    bench::clickCentre(edit.handle());
    ASSERT_TRUE(bench::pumpUntil([&] { return events.size() >= 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"mouse down, focused 0", "enter by click"}));
}

TEST_F(EditBox, AMouseDownWhileFocusedEntersNothing) {
    edit.setFocus();
    events.clear();
    bench::clickCentre(edit.handle());
    ASSERT_TRUE(bench::pumpUntil([&] { return !events.empty(); }));
    bench::settle();
    EXPECT_EQ(events, std::vector<std::string>{"mouse down, focused 1"});
}

TEST_F(EditBox, TextFromCodeIsKeptWhole) {
    edit.setMaxLength(5);
    edit.setText("longer than five");
    EXPECT_EQ(edit.text(), "longer than five");
}

}  // namespace
