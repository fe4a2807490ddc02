#include <windows.h>

#include <gtest/gtest.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "saver/setup/MonitorDrawing.h"
#include "tests/win/support/DialogProbe.h"
#include "tests/win/support/ErrorBox.h"
#include "tests/win/support/ExpectedPictures.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/PolicyKeys.h"
#include "tests/win/support/RemoteControls.h"
#include "tests/win/support/SaverRun.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/SetupDialog.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/UrlRecorder.h"
#include "tests/win/support/Wait.h"
#include "tests/win/support/WideFolder.h"
#include "toolkit/graphics/BmpFile.h"
#include "toolkit/win32/Handles.h"
#include "toolkit/win32/WideText.h"

using namespace bench;

namespace {

enum Page { kScreen, kTransitions, kMusic, kAbout, kServices, kPictures };

const char* const kDialogPictures[] = {"jj11.bmp", "jj12.bmp", "znvfq1.bmp", "znvfq2.bmp"};
const char* const kSettingNames[] = {
    "RandomImagePosition", "StretchImagesToFit", "WaitBetweenFrames",
    "PlayMusic",           "MusicDir",           "ShowFlag",
    "TransEffects",        "ShowPictures",       "StretchMode"};
const std::string kModeTexts[] = {"Stretched to the screen's shape",
                                  "In proportion, filling the screen",
                                  "In proportion, the whole photograph"};
// The mode list of the Screen page: under the stretch box's text.
constexpr gfx::Rect kModeListPlace{160, 34, 417, 55};

// "Музыка".
const std::wstring kCyrillicMusic = L"\u041c\u0443\u0437\u044b\u043a\u0430";

// An item of another program's list in every letter: through the wide
// messages, which carry the letters the ANSI ones lose.
std::wstring listText(HWND list, int index) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
    if (length < 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied < 0 ? 0 : static_cast<std::size_t>(copied));
    return text;
}

std::wstring comboText(HWND combo, int index) {
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, index, 0);
    if (length < 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied < 0 ? 0 : static_cast<std::size_t>(copied));
    return text;
}

int findListItem(HWND list, const std::wstring& text) {
    return static_cast<int>(SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(text.c_str())));
}

gfx::Bitmap committedBitmap(const std::string& name) {
    return gfx::decodeBmp(readFile(sourceFile("saver/resources/" + name + ".bmp")));
}

class SetupDialog : public ::testing::Test {
protected:
    void TearDown() override {
        run_.reset();
        productKey().deleteKey();
    }

    // qv.scr /c with these settings stored, once its activation has filled it.
    void open(const std::map<std::string, StoredValue>& settings = completeSettings()) {
        run_.reset();  // the run before takes its folder and settings with it
        run_ = std::make_unique<SaverRun>("setup", settings, std::vector<std::string>{"/c"},
                                          kSetupClass);
        ASSERT_TRUE(setupDialogReady(*run_));
        dialog_ = run_->window();
    }

    HWND tabs() const { return setupTabs(dialog_); }
    HWND sheet(int page) const { return setupSheet(dialog_, page); }
    void showPage(int page) { ASSERT_TRUE(showSetupPage(dialog_, page)); }

    // A control of a page by its class and place (left, top, width, height).
    HWND control(int page, const char* className, int left, int top, int width, int height) const {
        return descendantAt(sheet(page), className, {left, top, left + width, top + height});
    }
    HWND button(const char* caption) const { return descendantWithText(dialog_, caption); }
    HWND modeList() const { return descendantAt(sheet(kScreen), "ComboBox", kModeListPlace); }
    int modeShown() const { return static_cast<int>(SendMessageA(modeList(), CB_GETCURSEL, 0, 0)); }

    static bool checked(HWND box) { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

    // A real click, once the dialog has dealt with the input before.
    void click(HWND window) {
        ASSERT_NE(window, nullptr);
        waitForIdle();
        clickMiddleOf(window);
    }
    // A push button pressed as the keyboard or a click would press it.
    void press(const char* caption) {
        HWND pushButton = button(caption);
        ASSERT_NE(pushButton, nullptr) << caption;
        waitForIdle();
        PostMessageA(pushButton, BM_CLICK, 0, 0);
    }
    void waitForIdle() { WaitForInputIdle(run_->process().handle(), kPatience.count()); }

    // Once the test run covers the screen, a key ends it; returns when the
    // dialog is back and enabled.
    void endTheTestRunWithAKey() {
        HWND saver = waitForWindowOf(run_->process().id(), kSaverClass);
        ASSERT_NE(saver, nullptr);
        ASSERT_TRUE(waitUntil([&] {
            RECT r = {};
            GetWindowRect(saver, &r);
            return r.left == 0 && r.top == 0 && r.right == screenWidth() &&
                   r.bottom == screenHeight();
        }));
        ASSERT_TRUE(waitForForeground(saver));
        pressKey('Q');
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(saver) && IsWindowEnabled(dialog_); }));
    }

    HWND focus() const { return focusInThreadOf(dialog_); }

    bool ended() { return run_->ended(); }

    std::unique_ptr<SaverRun> run_;
    HWND dialog_ = nullptr;
};

TEST_F(SetupDialog, ShowsItsCaptionSizeFrameAndSixPages) {
    open();
    const WindowInfo info = describe(dialog_);
    RECT client = {};
    GetClientRect(dialog_, &client);
    EXPECT_EQ(client.right, 438);
    EXPECT_EQ(client.bottom, 370);
    // Centred, with a caption but without a system menu or its buttons.
    EXPECT_NEAR((info.rect.left + info.rect.right) / 2, screenWidth() / 2, 1);
    EXPECT_NEAR((info.rect.top + info.rect.bottom) / 2, screenHeight() / 2, 1);
    EXPECT_TRUE(info.style & WS_CAPTION);
    EXPECT_FALSE(info.style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_EQ(tabCaptions(tabs()), (std::vector<std::string>{"Screen", "Transitions", "Music",
                                                             "About", "Services", "Pictures"}));
    for (const char* caption : {"&Ok", "&Cancel", "&Test"}) EXPECT_NE(button(caption), nullptr);
    PostMessageA(dialog_, WM_CLOSE, 0, 0);
    EXPECT_TRUE(ended());
}

TEST_F(SetupDialog, EnterSavesAllNineValuesCreatingTheKeyEscSavesNothing) {
    const auto stored = completeSettings(
        {{"WaitBetweenFrames", StoredValue::dword(1)}, {"StretchMode", StoredValue::dword(2)}});
    open(stored);
    productKey().deleteKey();
    pressKey(VK_RETURN);
    ASSERT_TRUE(ended());
    const RegistryProbe key = productKey();
    ASSERT_TRUE(key.keyExists());
    EXPECT_EQ(key.valueNames().size(), 9u);
    for (const char* name : kSettingNames) {
        const auto value = key.read(name);
        ASSERT_TRUE(value) << name;
        EXPECT_EQ(value->type, stored.at(name).type) << name;
        if (std::string(name) == "WaitBetweenFrames")
            EXPECT_EQ(value->asDword(), 2u);  // the spin edit's least
        else if (std::string(name) == "MusicDir")
            EXPECT_EQ(value->asText(), "c:\\no such music\\");  // as loaded, the folder missing
        else
            EXPECT_EQ(value->bytes, stored.at(name).bytes) << name;
    }

    open(stored);
    productKey().deleteKey();
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(ended());
    EXPECT_FALSE(productKey().keyExists());
}

TEST_F(SetupDialog, TestRunsTheSaverAndTheDialogShowsWhatTheRunLeft) {
    open();
    HWND stretch = control(kScreen, "Button", 144, 0, 17, 33);
    HWND random = control(kScreen, "Button", 144, 64, 17, 33);
    HWND flag = control(kScreen, "Button", 144, 112, 17, 33);
    ASSERT_TRUE(checked(stretch));
    // On a normal screen the random box is open although stretch is checked:
    // the record then has both on, which the test run settles.
    click(random);
    click(flag);
    ASSERT_TRUE(waitUntil([&] { return checked(random) && !checked(flag); }));

    press("&Test");
    endTheTestRunWithAKey();
    EXPECT_TRUE(waitUntil([&] { return !checked(random); }));
    EXPECT_TRUE(checked(stretch));
    EXPECT_FALSE(checked(flag));
    for (const char* picture : kDialogPictures) EXPECT_TRUE(fileExists(run_->temp().file(picture)));

    press("&Cancel");
    ASSERT_TRUE(ended());
    EXPECT_EQ(productKey().read("ShowFlag")->asDword(), 1u);
    EXPECT_EQ(productKey().read("RandomImagePosition")->asDword(), 0u);
}

// Set by policy, the flag and the pause show disabled, with the line on them;
// OK leaves the user's own stored values of both and writes the rest.
TEST_F(SetupDialog, SettingsFixedByPolicyShowDisabledAndOkKeepsTheUsersOwn) {
    const PolicyKeys policy(
        {{"ShowFlag", StoredValue::dword(0)}, {"WaitBetweenFrames", StoredValue::dword(2)}},
        {{"ShowFlag", StoredValue::dword(1)}});
    const auto stored = completeSettings({{"StretchMode", StoredValue::dword(1)}});
    open(stored);
    HWND flag = control(kScreen, "Button", 144, 112, 17, 33);
    EXPECT_FALSE(checked(flag));
    EXPECT_FALSE(IsWindowEnabled(flag));
    EXPECT_TRUE(IsWindowEnabled(control(kScreen, "Button", 144, 0, 17, 33)));
    HWND spin = control(kTransitions, "Edit", 8, 256, 73, 24);
    EXPECT_EQ(textOf(spin), "2");
    EXPECT_FALSE(IsWindowEnabled(spin));
    HWND line = descendantWithText(dialog_, "Some settings are managed by your administrator.");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(IsWindowVisible(line));

    // What OK writes, it writes afresh; the fixed two stay as stored.
    for (const char* name : kSettingNames)
        if (std::string(name) != "ShowFlag" && std::string(name) != "WaitBetweenFrames")
            productKey().deleteValue(name);
    press("&Ok");
    ASSERT_TRUE(ended());
    const RegistryProbe key = productKey();
    EXPECT_EQ(key.read("ShowFlag")->asDword(), 1u);
    EXPECT_EQ(key.read("WaitBetweenFrames")->asDword(), 9u);
    for (const char* name : kSettingNames) {
        const auto value = key.read(name);
        ASSERT_TRUE(value) << name;
        if (std::string(name) == "MusicDir")
            EXPECT_EQ(value->asText(), "c:\\no such music\\");
        else
            EXPECT_EQ(value->bytes, stored.at(name).bytes) << name;
    }
    EXPECT_EQ(machinePolicyKey().valueNames().size(), 2u);
    EXPECT_EQ(userPolicyKey().valueNames(), std::vector<std::string>{"ShowFlag"});
}

// Keys held together, as Ctrl+Tab.
using Chord = std::vector<WORD>;

// The dialog driven by the keyboard alone: each chord pressed once the one
// before has had its effect.
class SetupKeys : public SetupDialog {
protected:
    HWND tabStop(const std::string& name) const {
        struct Place {
            int page;
            const char* className;
            gfx::Rect rect;  // in the page
        };
        static const std::map<std::string, Place> places = {
            {"stretch box", {kScreen, "Button", {144, 0, 161, 33}}},
            {"mode list", {kScreen, "ComboBox", kModeListPlace}},
            {"random box", {kScreen, "Button", {144, 64, 161, 97}}},
            {"flag box", {kScreen, "Button", {144, 112, 161, 145}}},
            {"spin edit", {kTransitions, "Edit", {8, 256, 81, 280}}},
            {"effect list", {kTransitions, "ListBox", {8, 40, 417, 241}}},
            {"folder list", {kMusic, "ListBox", {32, 136, 417, 281}}},
            {"drive selector", {kMusic, "ComboBox", {32, 112, 417, 133}}},
            {"music box", {kMusic, "Button", {8, 16, 177, 33}}},
            {"left box", {kPictures, "Button", {56, 248, 209, 265}}},
            {"right box", {kPictures, "Button", {224, 248, 373, 265}}},
        };
        if (name == "tabs") return tabs();
        for (const char* caption : {"&Ok", "&Cancel", "&Test", "-->", "<--"})
            if (name == caption) return button(caption);
        const Place& place = places.at(name);
        return descendantAt(sheet(place.page), place.className, place.rect);
    }

    // Presses the chord and waits until the page and the focus are these.
    void pressAndExpect(const Chord& chord, int page, const std::string& focused) {
        HWND expected = tabStop(focused);
        ASSERT_NE(expected, nullptr) << focused;
        pressKeys(chord);
        EXPECT_TRUE(waitUntil([&] { return activePage() == page && focus() == expected; }))
            << "page " << activePage() << " instead of " << page << ", focus on "
            << describe(focus()).className << " " << describe(focus()).text << " instead of "
            << focused;
    }

    int activePage() const { return static_cast<int>(SendMessageA(tabs(), TCM_GETCURSEL, 0, 0)); }

    // The tab stops of each page, in tab order.
    inline static const std::vector<std::string> kPageStops[] = {
        // The mode list is open: the stretch box is checked, the random one not.
        {"stretch box", "mode list", "random box", "flag box"},
        {"spin edit", "effect list"},
        {"folder list", "drive selector", "music box"},
        {},
        {},
        // The previous-pair button is disabled at the first pair.
        {"left box", "right box", "-->"},
    };

    // From the tabs of the first page, by the keyboard: Ctrl+Tab to the
    // page, then Tab to a control of it, or Shift+Tab back to a button.
    void reach(int page, const std::string& control) {
        ASSERT_EQ(focus(), tabs());
        for (int p = kScreen + 1; p <= page; ++p) pressAndExpect({VK_CONTROL, VK_TAB}, p, "tabs");
        const std::vector<std::string>& stops = kPageStops[page];
        if (std::find(stops.begin(), stops.end(), control) != stops.end()) {
            for (const std::string& stop : stops) {
                pressAndExpect({VK_TAB}, page, stop);
                if (stop == control) return;
            }
        }
        for (const char* stop : {"&Test", "&Cancel", "&Ok"}) {
            pressAndExpect({VK_SHIFT, VK_TAB}, page, stop);
            if (stop == control) return;
        }
        FAIL() << control << " is no tab stop of page " << page;
    }
};

TEST_F(SetupKeys, AfterATestRunTheFocusIsBackEscAndEnterWorkAndTabMovesOn) {
    struct Case {
        WORD key;
        bool tabFirst;
        bool saves;
    };
    for (const Case& c : {Case{VK_ESCAPE, false, false}, Case{VK_RETURN, true, true}}) {
        open();
        productKey().deleteKey();
        // The test run starts from the folder list, with the button's
        // mnemonic, which presses it as a click does: the focus goes to it.
        reach(kMusic, "folder list");
        pressKeys({VK_MENU, 'T'});
        endTheTestRunWithAKey();
        EXPECT_TRUE(waitUntil([&] { return focus() == tabStop("&Test"); }))
            << describe(focus()).className;
        if (c.tabFirst) pressAndExpect({VK_TAB}, kMusic, "tabs");
        pressKey(c.key);
        ASSERT_TRUE(ended());
        EXPECT_EQ(productKey().keyExists(), c.saves);
    }
}

TEST_F(SetupKeys, TabVisitsTheControlsOfEachPageThenTheButtonsAndCtrlTabTurnsThePage) {
    open();
    ASSERT_EQ(focus(), tabs());
    for (int page = kScreen; page <= kPictures; ++page) {
        SCOPED_TRACE(page);
        if (page != kScreen) pressAndExpect({VK_CONTROL, VK_TAB}, page, "tabs");
        for (const std::string& stop : kPageStops[page]) pressAndExpect({VK_TAB}, page, stop);
        for (const char* stop : {"&Ok", "&Cancel", "&Test", "tabs"})
            pressAndExpect({VK_TAB}, page, stop);
    }
    pressAndExpect({VK_SHIFT, VK_TAB}, kPictures, "&Test");
    pressAndExpect({VK_SHIFT, VK_TAB}, kPictures, "&Cancel");
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(ended());
}

TEST_F(SetupKeys, CtrlTabAndCtrlPageKeysTurnPagesAsInAPropertySheet) {
    const struct Step {
        Chord chord;
        int page;
        const char* focus;
    } steps[] = {
        {{VK_TAB}, kScreen, "stretch box"},
        // From a control of the page to the first control of the next one.
        {{VK_CONTROL, VK_TAB}, kTransitions, "spin edit"},
        {{VK_CONTROL, VK_SHIFT, VK_TAB}, kScreen, "stretch box"},
        {{VK_CONTROL, VK_PRIOR}, kPictures, "left box"},
        {{VK_CONTROL, VK_NEXT}, kScreen, "stretch box"},
        // A page without controls leaves the focus on the tabs.
        {{VK_CONTROL, VK_PRIOR}, kPictures, "left box"},
        {{VK_CONTROL, VK_PRIOR}, kServices, "tabs"},
        // From a button of the dialog the focus stays on it.
        {{VK_SHIFT, VK_TAB}, kServices, "&Test"},
        {{VK_CONTROL, VK_NEXT}, kPictures, "&Test"},
        {{VK_CONTROL, VK_TAB}, kScreen, "&Test"},
    };
    open();
    for (const Step& step : steps) pressAndExpect(step.chord, step.page, step.focus);
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(ended());
}

TEST_F(SetupKeys, EnterIsOkEscIsCancelAndMnemonicsWorkFromEveryKindOfControl) {
    const struct Case {
        int page;
        const char* control;
        Chord key;
        bool saves;
    } cases[] = {
        {kTransitions, "effect list", {VK_RETURN}, true},
        {kTransitions, "effect list", {VK_ESCAPE}, false},
        {kMusic, "folder list", {VK_RETURN}, true},
        {kMusic, "folder list", {VK_ESCAPE}, false},
        {kMusic, "drive selector", {VK_RETURN}, true},
        {kMusic, "drive selector", {VK_ESCAPE}, false},
        {kTransitions, "spin edit", {VK_RETURN}, true},
        {kScreen, "mode list", {VK_RETURN}, true},
        {kScreen, "mode list", {VK_ESCAPE}, false},
        {kScreen, "stretch box", {VK_MENU, 'O'}, true},
        {kTransitions, "effect list", {VK_MENU, 'C'}, false},
        {kPictures, "&Test", {VK_MENU, 'O'}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + (c.saves ? ", saving" : ", not saving"));
        open();
        productKey().deleteKey();
        reach(c.page, c.control);
        pressKeys(c.key);
        ASSERT_TRUE(ended());
        EXPECT_EQ(productKey().keyExists(), c.saves);
    }
}

TEST_F(SetupKeys, TheModeListShowsTheStoredModeAndOkWritesTheOneChosenWithTheArrows) {
    const struct Case {
        const char* what;
        std::optional<StoredValue> stored;
        int shown;
        WORD key;
        std::uint32_t written;
    } cases[] = {
        {"missing, Down", std::nullopt, 0, VK_DOWN, 1},
        {"2, Up", StoredValue::dword(2), 2, VK_UP, 1},
        {"1, Home", StoredValue::dword(1), 1, VK_HOME, 0},
        {"0, End", StoredValue::dword(0), 0, VK_END, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto stored = completeSettings();
        if (c.stored) stored.insert({"StretchMode", *c.stored});
        open(stored);
        ASSERT_NE(modeList(), nullptr);
        EXPECT_EQ(modeShown(), c.shown);
        reach(kScreen, "mode list");
        pressKey(c.key);
        EXPECT_TRUE(waitUntil([&] { return modeShown() == static_cast<int>(c.written); }));
        pressKey(VK_RETURN);
        ASSERT_TRUE(ended());
        const auto mode = productKey().read("StretchMode");
        ASSERT_TRUE(mode);
        EXPECT_EQ(mode->type, static_cast<DWORD>(REG_DWORD));
        EXPECT_EQ(mode->asDword(), c.written);
    }
}

TEST_F(SetupDialog, TheModeListHoldsTheThreeModesInOrder) {
    open();
    HWND list = modeList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 3);
    for (int i = 0; i < 3; ++i) {
        // Read through the wide message: the ANSI one loses all but a letter
        // between processes.
        wchar_t text[64] = {};
        SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(std::wstring(text), std::wstring(kModeTexts[i].begin(), kModeTexts[i].end()));
    }
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(ended());
}

// A StretchMode the dialog does not know reads as the first mode, and the
// registry keeps it as it is until OK writes a mode in its place.
TEST_F(SetupDialog, ABadStretchModeShowsAsTheFirstModeAndStaysUntilOk) {
    const StoredValue bad[] = {StoredValue::text("1"), StoredValue::dword(7),
                               StoredValue::dword(0xFFFFFFFF)};
    for (const StoredValue& value : bad) {
        SCOPED_TRACE(value.type == REG_SZ ? "text" : std::to_string(value.asDword()));
        const auto stored = completeSettings({{"StretchMode", value}});
        open(stored);
        EXPECT_EQ(modeShown(), 0);
        const auto kept = productKey().read("StretchMode");
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->type, value.type);
        EXPECT_EQ(kept->bytes, value.bytes);
        press("&Cancel");
        ASSERT_TRUE(ended());
        EXPECT_EQ(productKey().read("StretchMode")->bytes, value.bytes);

        open(stored);
        press("&Ok");
        ASSERT_TRUE(ended());
        const auto written = productKey().read("StretchMode");
        ASSERT_TRUE(written);
        EXPECT_EQ(written->type, static_cast<DWORD>(REG_DWORD));
        EXPECT_EQ(written->asDword(), 0u);
    }
}

class Monitor : public SetupDialog {
protected:
    HWND monitor() const { return control(kScreen, "TQvPicture", 1, 1, 105, 105); }

    gfx::Bitmap expected(MonitorMode mode, int leftDraw = 0, int topDraw = 0) const {
        struct Fixed : RandomSource {
            int answers[2];
            int next = 0;
            int draw(int) override { return answers[next++ % 2]; }
        } random;
        random.answers[0] = leftDraw;
        random.answers[1] = topDraw;
        return redrawMonitor({emptyMonitor_, large_, small_, flag_}, mode, random);
    }

    bool shows(const gfx::Bitmap& drawing) const {
        return sameInside(captureWindow(monitor()), drawing, drawing.bounds());
    }

    // The random position the monitor shows now, if any.
    std::optional<std::pair<int, int>> randomPosition() const {
        const gfx::Bitmap shown = captureWindow(monitor());
        for (int left = 0; left < kRandomLeftChoices; ++left)
            for (int top = 0; top < kRandomTopChoices; ++top) {
                const gfx::Bitmap drawing = expected({false, true, true, false}, left, top);
                if (sameInside(shown, drawing, drawing.bounds())) return std::pair{left, top};
            }
        return std::nullopt;
    }

    const gfx::Bitmap emptyMonitor_ = committedBitmap("MONITOR");
    const gfx::Bitmap large_ = committedBitmap("PREVL");
    const gfx::Bitmap small_ = committedBitmap("PREVS");
    const gfx::Bitmap flag_ = committedBitmap("SMALLFLAG");
};

TEST_F(Monitor, ShowsEachPlacementPixelExact) {
    struct Case {
        const char* what;
        int stretch, random, flag;
        MonitorMode mode;
    };
    const Case cases[] = {
        {"stretched with the flag", 1, 0, 1, {true, false, true, false}},
        {"half size at the corner", 0, 0, 0, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        open(completeSettings({{"StretchImagesToFit", StoredValue::dword(c.stretch)},
                               {"RandomImagePosition", StoredValue::dword(c.random)},
                               {"ShowFlag", StoredValue::dword(c.flag)}}));
        EXPECT_TRUE(waitUntil([&] { return shows(expected(c.mode)); })) << c.what;
        pressKey(VK_ESCAPE);
        ASSERT_TRUE(ended());
    }
}

TEST_F(Monitor, RandomPlacementMovesWithinItsRange) {
    open(completeSettings({{"StretchImagesToFit", StoredValue::dword(0)},
                           {"RandomImagePosition", StoredValue::dword(1)}}));
    std::optional<std::pair<int, int>> first;
    ASSERT_TRUE(waitUntil([&] { return (first = randomPosition()).has_value(); }));
    std::optional<std::pair<int, int>> later;
    EXPECT_TRUE(waitUntil([&] {
        later = randomPosition();
        return later && *later != *first;
    }));
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(ended());
}

// On a 16:9 screen (the bench's display of 1920 x 1080): the two modes in
// proportion draw a screen of that shape.
class WideMonitor : public Monitor {
protected:
    void SetUp() override {
        ASSERT_EQ(screenWidth(), 1920);
        ASSERT_EQ(screenHeight(), 1080);
    }
    static MonitorMode scaled(ScaleMode mode) {
        return {true, false, true, false, mode, 1920, 1080};
    }
};

TEST_F(WideMonitor, EachModeShowsPixelExactAndTheArrowsChangeIt) {
    open(completeSettings({{"StretchMode", StoredValue::dword(2)}}));
    EXPECT_TRUE(waitUntil([&] { return shows(expected(scaled(ScaleMode::WholePhotograph))); }));
    // Black bars beside the photograph, the monitor's own screen above it.
    const gfx::Bitmap shown = captureWindow(monitor());
    EXPECT_EQ(shown.pixel(14, 30), gfx::kBlack);
    EXPECT_EQ(shown.pixel(14, 12), emptyMonitor_.pixel(14, 12));
    EXPECT_NE(shown.pixel(30, 30), gfx::kBlack);

    // From the tabs, Tab reaches the stretch box, then the list.
    pressKey(VK_TAB);
    pressKey(VK_TAB);
    ASSERT_TRUE(waitUntil([&] { return focus() == modeList(); }));
    pressKey(VK_UP);
    EXPECT_TRUE(waitUntil([&] { return shows(expected(scaled(ScaleMode::FillScreen))); }));
    pressKey(VK_UP);
    // Stretched to the screen's shape: the drawing of old, whatever the screen.
    EXPECT_TRUE(waitUntil([&] { return shows(expected({true, false, true, false})); }));
    press("&Ok");
    ASSERT_TRUE(ended());
    EXPECT_EQ(productKey().read("StretchMode")->asDword(), 0u);
}

// On a 640 x 480 screen scaling is forced: the mode list stays open while
// both placement boxes are closed, and the monitor shows the mode chosen.
class SmallScreenSetup : public Monitor {
protected:
    void SetUp() override {
        ASSERT_EQ(screenWidth(), 640);
        ASSERT_EQ(screenHeight(), 480);
    }
};

TEST_F(SmallScreenSetup, TheModeListStaysOpenAndTheMonitorShowsTheModeChosen) {
    open(completeSettings({{"StretchImagesToFit", StoredValue::dword(0)},
                           {"RandomImagePosition", StoredValue::dword(1)},
                           {"StretchMode", StoredValue::dword(0)}}));
    EXPECT_FALSE(IsWindowEnabled(control(kScreen, "Button", 144, 0, 17, 33)));
    EXPECT_FALSE(IsWindowEnabled(control(kScreen, "Button", 144, 64, 17, 33)));
    EXPECT_NE(textOf(control(kScreen, "Static", 144, 160, 281, 73)), "");
    ASSERT_TRUE(IsWindowEnabled(modeList()));
    EXPECT_EQ(modeShown(), 0);
    EXPECT_TRUE(waitUntil([&] { return shows(expected({false, true, true, true})); }));
    // The boxes are closed: Tab goes from the tabs to the list.
    pressKey(VK_TAB);
    ASSERT_TRUE(waitUntil([&] { return focus() == modeList(); }));
    pressKey(VK_DOWN);
    // 640 x 480 has the drawn screen's shape: the whole photograph over it,
    // one to one.
    const MonitorMode filled{false, true, true, true, ScaleMode::FillScreen, 640, 480};
    EXPECT_TRUE(waitUntil([&] { return shows(expected(filled)); }));
    press("&Ok");
    ASSERT_TRUE(ended());
    EXPECT_EQ(productKey().read("StretchMode")->asDword(), 1u);
}

TEST_F(SetupDialog, PagingAndUncheckingAPictureReachShowPicturesOnOk) {
    open();
    showPage(kPictures);
    for (int page = 0; page < 3; ++page) press("-->");
    HWND left = control(kPictures, "Button", 56, 248, 153, 17);
    ASSERT_TRUE(waitUntil([&] { return describe(left).text == "Picture 7"; }));
    click(left);
    ASSERT_TRUE(waitUntil([&] { return !checked(left); }));
    press("&Ok");
    ASSERT_TRUE(ended());
    EXPECT_EQ(productKey().read("ShowPictures")->asText(), "11111101111111111111");
}

TEST_F(SetupDialog, AnEffectUncheckedAndTheSpinEditReachTheRegistryOnOk) {
    open();
    showPage(kTransitions);
    HWND list = control(kTransitions, "ListBox", 8, 40, 409, 201);
    ASSERT_NE(list, nullptr);
    const RECT third = listItemRectangle(list, 2);
    clickAt(list, third.left + 6, (third.top + third.bottom) / 2);

    HWND spin = control(kTransitions, "Edit", 8, 256, 73, 24);
    HWND arrows = FindWindowExA(spin, nullptr, UPDOWN_CLASSA, nullptr);
    ASSERT_NE(arrows, nullptr);
    RECT r = {};
    GetClientRect(arrows, &r);
    clickAt(arrows, r.right / 2, r.bottom / 4);  // the upper arrow: 9 becomes 10
    // OK is posted, and would overtake the clicks still queued: once the
    // second has been handled, so has the first.
    ASSERT_TRUE(waitUntil([&] { return textOf(spin) == "10"; }));
    press("&Ok");
    ASSERT_TRUE(ended());
    EXPECT_EQ(productKey().read("TransEffects")->asText(), "110" + std::string(27, '1'));
    EXPECT_EQ(productKey().read("WaitBetweenFrames")->asDword(), 10u);
}

TEST_F(SetupDialog, AFolderOpenedInTheListReachesMusicDirOnOk) {
    // "Музыка" too, whose letters a Western code page lacks.
    for (const std::wstring& chosen : {std::wstring(L"beta"), kCyrillicMusic}) {
        SCOPED_TRACE(win::utf8FromWide(chosen));
        ScratchFolder music("setup-music");
        for (const std::wstring& sub : {std::wstring(L"alpha"), chosen})
            CreateDirectoryW((win::wideFromAnsi(music.path()) + sub).c_str(), nullptr);
        const std::string folder = music.path().substr(0, music.path().size() - 1);
        open(completeSettings({{"MusicDir", StoredValue::text(folder)}}));
        showPage(kMusic);
        HWND list = control(kMusic, "ListBox", 32, 136, 385, 145);
        ASSERT_NE(list, nullptr);
        const int index = findListItem(list, chosen);
        ASSERT_GE(index, 0);
        SendMessageA(list, LB_SETTOPINDEX, index, 0);
        const RECT item = listItemRectangle(list, index);
        waitForIdle();
        doubleClickAt(list, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
        ASSERT_TRUE(waitUntil([&] { return findListItem(list, L"alpha") == LB_ERR; }));
        press("&Ok");
        ASSERT_TRUE(ended());
        const std::wstring stored = productKey().readWide("MusicDir")->asWideText();
        const std::wstring expected = win::wideFromAnsi(folder) + L"\\" + chosen;
        EXPECT_EQ(CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, stored.c_str(), -1,
                                 expected.c_str(), -1),
                  CSTR_EQUAL)
            << win::utf8FromWide(stored);
        EXPECT_EQ(stored.substr(stored.size() - chosen.size()), chosen);
    }
}

TEST_F(SetupDialog, AStoredFolderInAnyLettersIsShownAndOkKeepsEveryLetter) {
    const WideFolder music(L"C:\\qvbench-" + kCyrillicMusic);
    std::wstring existing = music.path();
    existing.pop_back();  // as the folder list gives it
    // "Нет такой": no such folder.
    const std::wstring missing = L"C:\\qvbench-\u041d\u0435\u0442 \u0442\u0430\u043a\u043e\u0439";
    struct Case {
        const char* what;
        std::wstring stored;
        std::wstring afterOk;
    };
    const Case cases[] = {
        {"a folder that exists", existing, existing},
        // The record's value, with the backslash the loader gave it.
        {"a folder that is gone", missing, missing + L"\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(completeSettings({{"MusicDir", StoredValue::wideText(c.stored)}}));
        EXPECT_EQ(findWindowOf(run_->process().id(), kMessageBoxClass, false), nullptr);
        if (c.stored == existing) {
            showPage(kMusic);
            HWND list = control(kMusic, "ListBox", 32, 136, 385, 145);
            HWND drives = control(kMusic, "ComboBox", 32, 112, 385, 21);
            ASSERT_NE(list, nullptr);
            ASSERT_NE(drives, nullptr);
            EXPECT_EQ(listText(list, static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0))),
                      L"qvbench-" + kCyrillicMusic);
            EXPECT_EQ(listText(list, 0), L"C:\\");
            EXPECT_EQ(comboText(drives, static_cast<int>(SendMessageA(drives, CB_GETCURSEL, 0, 0)))
                          .substr(0, 2),
                      L"c:");
        }
        press("&Ok");
        ASSERT_TRUE(ended());
        const auto stored = productKey().readWide("MusicDir");
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(stored->bytes, StoredValue::wideText(c.afterOk).bytes)
            << win::utf8FromWide(stored->asWideText());
    }
}

TEST_F(SetupDialog, TemporaryPicturesLiveAsLongAsTheDialog) {
    open();
    for (const char* picture : kDialogPictures) EXPECT_TRUE(fileExists(run_->temp().file(picture)));
    press("&Cancel");
    ASSERT_TRUE(ended());
    for (const char* picture : kDialogPictures)
        EXPECT_FALSE(fileExists(run_->temp().file(picture)));
}

TEST_F(SetupDialog, EachLinkHandsItsAddressToTheBrowser) {
    UrlRecorder recorder;
    open();
    const std::string site = std::string("http://") + QV_WEB_HOST;
    struct Link {
        int page;
        std::string caption;
        std::string url;
    };
    const Link links[] = {
        {kAbout, "Click here for the screensaver's webpage (Requires Net Connection)",
         site + "/screensavers/ostrell/?ostrell_abs"},
        {kServices, site + "/stock_photos/", site + "/stock_photos/?ostrell_abs"},
        {kServices, site + "/photography/", site + "/photography/?ostrell_abs"},
        {kServices, site + "/custom_screensavers/", site + "/custom_screensavers/?ostrell_abs"},
    };
    std::vector<std::string> expected;
    for (const Link& link : links) {
        showPage(link.page);
        HWND label = descendantWithText(dialog_, link.caption);
        ASSERT_NE(label, nullptr) << link.caption;
        // The caption is shorter than the label: click on its first letters.
        clickAt(label, 4, 6);
        expected.push_back(link.url);
        EXPECT_EQ(recorder.waitForUrls(expected.size()), expected);
    }
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(ended());
}

// Sets the Windows XP style values for one test and puts the former ones back.
class ThemeSettings {
public:
    ThemeSettings(const std::string& active, const std::string& styleFile) {
        for (const char* name : {"ThemeActive", "DllName"}) saved_[name] = key_.read(name);
        key_.write("ThemeActive", StoredValue::text(active));
        key_.write("DllName", StoredValue::text(styleFile));
    }
    ~ThemeSettings() {
        for (const auto& [name, value] : saved_) {
            if (value)
                key_.write(name, *value);
            else
                key_.deleteValue(name);
        }
    }

private:
    RegistryProbe key_{"Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager"};
    std::map<std::string, std::optional<StoredValue>> saved_;
};

TEST_F(SetupDialog, BackgroundIsLunasPageColourUnderLunaAndTheButtonFaceOtherwise) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    struct Case {
        const char* active;
        const char* styleFile;
        gfx::Pixel colour;
    };
    const Case cases[] = {
        {"1", "C:\\WINDOWS\\Resources\\Themes\\Luna\\Luna.msstyles", gfx::rgb(252, 252, 252)},
        {"0", "C:\\WINDOWS\\Resources\\Themes\\Luna\\Luna.msstyles",
         gfx::rgb(GetRValue(face), GetGValue(face), GetBValue(face))},
    };
    for (const Case& c : cases) {
        const ThemeSettings theme(c.active, c.styleFile);
        open();
        // Beside the buttons, below the pages: the dialog's own background.
        EXPECT_TRUE(waitUntil([&] { return captureWindow(dialog_).pixel(6, 364) == c.colour; }))
            << "ThemeActive " << c.active;
        pressKey(VK_ESCAPE);
        ASSERT_TRUE(ended());
    }
}

// Lets the test change who may write the product key, and opens it up again.
class KeyAccess {
public:
    // Everyone may read the key, nobody may write it.
    void readOnly() const { set(KEY_READ); }
    ~KeyAccess() { set(KEY_ALL_ACCESS); }

private:
    static void set(DWORD access) {
        HKEY opened = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kProductKey, 0, WRITE_DAC, &opened) != ERROR_SUCCESS)
            return;
        win::UniqueKey key(opened);
        SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
        PSID everyone = nullptr;
        AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
        alignas(DWORD) unsigned char aclBytes[256];
        auto* acl = reinterpret_cast<PACL>(aclBytes);
        InitializeAcl(acl, sizeof aclBytes, ACL_REVISION);
        AddAccessAllowedAce(acl, ACL_REVISION, access, everyone);
        SECURITY_DESCRIPTOR descriptor;
        InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
        SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE);
        RegSetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, &descriptor);
        FreeSid(everyone);
    }
};

TEST_F(SetupDialog, ARefusedRegistryWriteIsReportedAndTheDialogStaysOpen) {
    open();
    const KeyAccess access;
    access.readOnly();
    press("&Ok");
    HWND box = waitForWindowOf(run_->process().id(), kMessageBoxClass);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(describe(box).text, "Ostrelle");
    const std::vector<std::string> texts = staticTextsOf(box);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Failed to set data for 'WaitBetweenFrames'"),
              texts.end());
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(box) && IsWindowEnabled(dialog_); }));
    EXPECT_TRUE(IsWindowVisible(dialog_));
    EXPECT_TRUE(run_->process().running());
    press("&Cancel");
    EXPECT_TRUE(ended());
}

TEST(SetupDialogStart, APictureThatCannotBeCopiedEndsTheProgramWithoutAWord) {
    ScratchFolder temp("setup-locked");
    // Held open without sharing, the old copy can be neither replaced nor removed.
    const win::UniqueFile held(CreateFileA(temp.file("jj11.bmp").c_str(), GENERIC_WRITE, 0, nullptr,
                                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held);
    Process setup = Process::start(saverProgram(), {"/c"}, temp.asTemporaryFolder());
    // A message box would keep it running.
    const auto code = setup.waitForExit();
    ASSERT_TRUE(code);
    // Closing removed what the start had copied.
    EXPECT_FALSE(fileExists(temp.file("znvfq1.bmp")));
    EXPECT_FALSE(fileExists(temp.file("jj12.bmp")));
    productKey().deleteKey();
}

TEST(SetupDialogStart, AMissingTemporaryFolderIsReportedAndTheActivationStopsThere) {
    const std::string missing = "C:\\no such temp\\";
    Process setup = Process::start(saverProgram(), {"/c"}, {{"TMP", missing}, {"TEMP", missing}});
    HWND box = waitForWindowOf(setup.id(), kMessageBoxClass);
    ASSERT_NE(box, nullptr);
    const std::vector<std::string> texts = staticTextsOf(box);
    EXPECT_NE(
        std::find(texts.begin(), texts.end(), "Cannot create file \"" + missing + "znvfq1.bmp\""),
        texts.end());
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    HWND dialog = findWindowOf(setup.id(), kSetupClass);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(box) && IsWindowEnabled(dialog); }));
    // The caption comes after the pictures: it was never set.
    EXPECT_EQ(describe(dialog).text, "");
    HWND second = findWindowOf(setup.id(), kMessageBoxClass);
    EXPECT_EQ(second, nullptr) << (second ? staticTextsOf(second).at(0) : "");
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(setup.waitForExit());
    productKey().deleteKey();
}

TEST(SetupDialogProgram, HoldsTheAboutTextsOnlyScrambled) {
    const std::vector<unsigned char> bytes = readFile(saverProgram());
    const auto holds = [&](const std::string& text) {
        return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
    };
    EXPECT_TRUE(holds("Check here to play music."));  // a text held as it is
    EXPECT_FALSE(holds("All rights reserved"));
    EXPECT_FALSE(holds("the right arrow key skips"));
    EXPECT_FALSE(holds("Your own MIDI songs play"));
}

}  // namespace
