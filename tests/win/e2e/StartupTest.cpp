#include <gtest/gtest.h>

#include <algorithm>

#include "tests/win/support/ErrorBox.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/WindowProbe.h"

using namespace bench;

namespace {

constexpr char kPaletteMessage[] =
    "Sorry, but you cannot run this screensaver without changing your color mode. See the "
    "readme file in the Ostrelle - QV program group for details.";

class Startup : public ::testing::Test {
protected:
    void SetUp() override { productKey().deleteKey(); }
    void TearDown() override { productKey().deleteKey(); }

    // Waits for a message box of the process and returns what it says;
    // dismisses it with its OK button.
    static std::vector<std::string> readAndDismissMessageBox(const Process& process) {
        return answerMessageBoxOf(process.id()).texts;
    }

    static bool mentions(const std::vector<std::string>& texts, const std::string& wanted) {
        return std::find(texts.begin(), texts.end(), wanted) != texts.end();
    }
};

TEST_F(Startup, FirstSaverRunCreatesEveryDefaultWithItsType) {
    Process saver = startSaver({"/s"});
    ASSERT_NE(waitForSaverInFront(saver), nullptr);
    const RegistryProbe key = productKey();
    ASSERT_TRUE(waitUntil([&] { return key.valueNames().size() == 9; }));

    struct Expected {
        const char* name;
        DWORD type;
        std::string text;
        std::uint32_t number;
    };
    const Expected expected[] = {
        {"RandomImagePosition", REG_DWORD, "", 0},
        {"StretchImagesToFit", REG_DWORD, "", 1},
        {"WaitBetweenFrames", REG_DWORD, "", 5},
        {"PlayMusic", REG_DWORD, "", 1},
        {"MusicDir", REG_SZ, "c:\\qvmusic", 0},
        {"ShowFlag", REG_DWORD, "", 1},
        {"TransEffects", REG_SZ, std::string(30, '1'), 0},
        {"ShowPictures", REG_SZ, std::string(20, '1'), 0},
        {"AllMonitors", REG_DWORD, "", 1},
    };
    for (const Expected& e : expected) {
        const auto value = key.read(e.name);
        ASSERT_TRUE(value) << e.name;
        EXPECT_EQ(value->type, e.type) << e.name;
        if (e.type == REG_DWORD)
            EXPECT_EQ(value->asDword(), e.number) << e.name;
        else
            EXPECT_EQ(value->asText(), e.text) << e.name;
    }
    // How scaling fills the screen has no default in the registry: only OK
    // in the setup dialog writes it.
    EXPECT_FALSE(key.read("StretchMode"));
    pressKey(VK_SPACE);
    EXPECT_TRUE(saver.waitForExit());
}

TEST_F(Startup, AStretchModeOfNoModeIsLeftAsStoredBySaverAndDialog) {
    const StoredValue bad[] = {StoredValue::text("1"), StoredValue::dword(7),
                               StoredValue::dword(0xFFFFFFFF)};
    for (const StoredValue& value : bad) {
        for (const char* mode : {"/s", "/c"}) {
            SCOPED_TRACE(std::string(mode) + (value.type == REG_SZ ? " text" : " DWORD"));
            productKey().deleteKey();
            productKey().write("StretchMode", value);
            Process program = startSaver({mode});
            const RegistryProbe key = productKey();
            // Every other value is written at start-up; once they are all
            // there the loader is done.
            ASSERT_TRUE(waitUntil([&] { return key.valueNames().size() == 10; }));
            const bool saver = std::string(mode) == "/s";
            HWND window =
                saver ? waitForSaverInFront(program) : waitForWindowOf(program.id(), kSetupClass);
            ASSERT_NE(window, nullptr);
            const auto kept = key.read("StretchMode");
            ASSERT_TRUE(kept);
            EXPECT_EQ(kept->type, value.type);
            EXPECT_EQ(kept->bytes, value.bytes);
            // The saver ends on a key, the dialog without its OK.
            if (saver)
                pressKey(VK_SPACE);
            else
                PostMessageA(window, WM_CLOSE, 0, 0);
            ASSERT_TRUE(program.waitForExit());
            EXPECT_EQ(key.read("StretchMode")->bytes, value.bytes);
        }
    }
}

TEST_F(Startup, SaverWindowCoversTheScreenStaysOffTheTaskbarAndEndsOnAKey) {
    Process saver = startSaver({"/S"});
    HWND window = waitForSaverInFront(saver);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(waitUntil([&] {
        const WindowInfo info = describe(window);
        const RECT r = info.rect;
        return r.left == 0 && r.top == 0 && r.right == screenWidth() && r.bottom == screenHeight() &&
               (info.exStyle & WS_EX_TOPMOST);
    }));
    const WindowInfo info = describe(window);
    EXPECT_FALSE(info.style & WS_CAPTION);
    // Owned by the hidden tool window: neither gets a taskbar button.
    const WindowInfo owner = describe(info.owner);
    EXPECT_EQ(owner.className, kOwnerClass);
    EXPECT_FALSE(owner.visible);
    EXPECT_TRUE(owner.exStyle & WS_EX_TOOLWINDOW);
    pressKey('Q');
    const auto code = saver.waitForExit();
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, 0u);
}

TEST_F(Startup, SetupModeShowsTheDialogUnderTheApplicationTitle) {
    for (const char* argument : {"/c", "-C", "c", "/c:1234", ""}) {
        Process setup = startSaver(argument[0] ? std::vector<std::string>{argument}
                                               : std::vector<std::string>{});
        HWND dialog = waitForWindowOf(setup.id(), kSetupClass);
        ASSERT_NE(dialog, nullptr) << argument;
        EXPECT_EQ(findWindowOf(setup.id(), kSaverClass, false), nullptr);
        EXPECT_EQ(describe(describe(dialog).owner).text, "Ostrelle");
        PostMessageA(dialog, WM_CLOSE, 0, 0);
        EXPECT_TRUE(setup.waitForExit()) << argument;
    }
}

TEST_F(Startup, PasswordChangeTouchesNoSetting) {
    Process change = startSaver({"/a", "1234"});
    const auto code = change.waitForExit();
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, 0u);
    EXPECT_FALSE(productKey().keyExists());
    EXPECT_TRUE(topLevelWindowsOf(change.id()).empty() || !findWindowOf(change.id(), kSaverClass));
}

TEST_F(Startup, AHandleThatIsNoNumberIsReportedInTheErrorBox) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"/a", "xyz"}, std::vector<std::string>{"/p", "12a"}}) {
        Process saver = startSaver(arguments);
        const std::string expected = "'" + std::string(arguments[1] == "xyz" ? "XYZ" : "12A") +
                                     "' is not a valid integer value";
        EXPECT_TRUE(mentions(readAndDismissMessageBox(saver), expected)) << expected;
        EXPECT_TRUE(saver.waitForExit());
    }
}

TEST_F(Startup, ASecondInstanceEndsAtOnceWithoutAWindow) {
    Process first = startSaver({"/s"});
    HWND window = waitForWindowOf(first.id(), kSaverClass);
    ASSERT_NE(window, nullptr);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"/s"}, std::vector<std::string>{"/c"},
          std::vector<std::string>{"/p", "1234"}}) {
        Process second = startSaver(arguments);
        EXPECT_TRUE(second.waitForExit()) << arguments[0];
        EXPECT_EQ(findWindowOf(second.id(), kSaverClass, false), nullptr);
        EXPECT_EQ(findWindowOf(second.id(), kSetupClass, false), nullptr);
    }
    EXPECT_TRUE(first.running());
    PostMessageA(window, WM_KEYDOWN, 'X', 0);
    EXPECT_TRUE(first.waitForExit());
    // The semaphore went with the first instance: a new one runs again.
    Process third = startSaver({"/c"});
    HWND dialog = waitForWindowOf(third.id(), kSetupClass);
    ASSERT_NE(dialog, nullptr);
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(third.waitForExit());
}

TEST_F(Startup, APaletteDisplayIsRefusedWithItsMessageButPasswordChangeStillRuns) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"/s"}, std::vector<std::string>{"/c"},
          std::vector<std::string>{"/p", "1234"}}) {
        Process saver = startSaver(arguments, "qv_palette_display.scr");
        EXPECT_TRUE(mentions(readAndDismissMessageBox(saver), kPaletteMessage)) << arguments[0];
        EXPECT_TRUE(saver.waitForExit()) << arguments[0];
        EXPECT_EQ(findWindowOf(saver.id(), kSaverClass, false), nullptr);
        EXPECT_EQ(findWindowOf(saver.id(), kSetupClass, false), nullptr);
    }
    EXPECT_FALSE(productKey().keyExists());
    Process change = startSaver({"/a", "1234"}, "qv_palette_display.scr");
    EXPECT_TRUE(change.waitForExit());
    EXPECT_EQ(findWindowOf(change.id(), kMessageBoxClass), nullptr);
}

}  // namespace
