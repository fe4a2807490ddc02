#include <gtest/gtest.h>

#include "tests/win/support/Input.h"
#include "tests/win/support/RegistryProbe.h"
#include "tests/win/support/SaverRun.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/TempFolder.h"

using namespace bench;

namespace {

class SaverExit : public ::testing::Test {
protected:
    void SetUp() override {
        centre_ = {screenWidth() / 2, screenHeight() / 2};
        moveMouseTo(centre_.x, centre_.y);
    }
    POINT centre_{};
};

TEST_F(SaverExit, OnlyAMoveOfThreePixelsInBothDirectionsEndsIt) {
    SaverRun run("moves", {});
    ASSERT_TRUE(run.showing());
    const int x = centre_.x, y = centre_.y;
    moveMouseTo(x + 1, y + 1);  // recorded as the reference point at the latest
    // Handled before the sweeps, so it cannot be merged with them.
    EXPECT_TRUE(run.runsAfterEarlierInput());
    for (int dx = 0; dx <= 300; dx += 60) moveMouseTo(x + dx, y + 1);
    for (int dy = 0; dy <= 300; dy += 60) moveMouseTo(x + 1, y + dy);
    moveMouseTo(x + 2, y + 3);
    EXPECT_TRUE(run.runsAfterEarlierInput());
    moveMouseTo(x + 4, y + 4);
    EXPECT_TRUE(run.ended());
}

TEST_F(SaverExit, TheRightArrowKeepsItRunningAndAnyOtherKeyEndsIt) {
    SaverRun run("keys", {});
    ASSERT_TRUE(run.showing());
    pressKey(VK_RIGHT);
    EXPECT_TRUE(run.runsAfterEarlierInput());
    pressKey(VK_SHIFT);
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(filesIn(run.temp().path()), std::vector<std::string>{});
}

TEST_F(SaverExit, AClickOrItsPrivateMessageEndsIt) {
    {
        SaverRun run("click", {});
        ASSERT_TRUE(run.showing());
        clickMouse(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
        EXPECT_TRUE(run.ended());
    }
    {
        SaverRun run("message", {});
        ASSERT_TRUE(run.showing());
        PostMessageA(run.window(), WM_USER + 1, 0, 0);  // accepted, does nothing
        EXPECT_TRUE(run.runsAfterEarlierInput());
        PostMessageA(run.window(), WM_USER + 2, 0, 0);
        EXPECT_TRUE(run.ended());
    }
}

// The Windows 9x password: a stand-in PASSWORD.CPL in the system folder
// answers as the test tells it.
class PasswordCheck : public SaverExit {
protected:
    void SetUp() override {
        SaverExit::SetUp();
        char folder[MAX_PATH] = {};
        GetSystemDirectoryA(folder, MAX_PATH);
        installed_ = std::string(folder) + "\\PASSWORD.CPL";
        ASSERT_TRUE(CopyFileA((programFolder() + "PASSWORD.CPL").c_str(), installed_.c_str(), FALSE));
        stand_in_.deleteKey();
        desktop_.write("ScreenSaveUsePassword", StoredValue::dword(1));
    }
    void TearDown() override {
        DeleteFileA(installed_.c_str());
        stand_in_.deleteKey();
        desktop_.write("ScreenSaveUsePassword", StoredValue::dword(0));
    }
    void answer(std::uint32_t rightPassword) const {
        stand_in_.write("Answer", StoredValue::dword(rightPassword));
    }
    std::uint32_t calls() const {
        const auto value = stand_in_.read("Calls");
        return value ? value->asDword() : 0;
    }

    std::string installed_;
    RegistryProbe stand_in_{"Software\\QvBench\\PasswordCpl"};
    RegistryProbe desktop_{"Control Panel\\Desktop"};
};

TEST_F(PasswordCheck, AWrongPasswordKeepsTheSaverAndIgnoresTheNextFiveMoves) {
    SaverRun run("password", {});
    ASSERT_TRUE(run.showing());
    answer(0);
    pressKey(VK_SPACE);
    ASSERT_TRUE(waitUntil([&] { return calls() == 1; }));
    EXPECT_TRUE(run.runsAfterEarlierInput());
    EXPECT_EQ(stand_in_.read("CursorShown")->asDword(), 1u);

    // Posted, not sent as input: moves of the mouse itself may be merged
    // into one message, and the count matters here.
    const int x = centre_.x, y = centre_.y;
    auto move = [&](int to) { PostMessageA(run.window(), WM_MOUSEMOVE, 0, MAKELPARAM(x + to, y + to)); };
    for (int i = 1; i <= 5; ++i) move(40 * i);
    EXPECT_TRUE(run.runsAfterEarlierInput());
    EXPECT_EQ(calls(), 1u);

    answer(1);
    move(300);  // the sixth move counts from the reference point
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(calls(), 2u);
}

TEST_F(PasswordCheck, IsNotAskedWhenSwitchedOff) {
    desktop_.write("ScreenSaveUsePassword", StoredValue::dword(0));
    SaverRun run("nopassword", {});
    ASSERT_TRUE(run.showing());
    answer(0);
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(calls(), 0u);
}

}  // namespace
