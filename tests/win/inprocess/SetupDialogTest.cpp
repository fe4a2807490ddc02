// The setup dialog inside the test program: its handlers against the
// settings record and the real registry.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include "saver/app/ProcessState.h"
#include "saver/settings/SettingsStore.h"
#include "saver/setup/SetupTexts.h"
#include "saver/setup/TSetup.h"
#include "saver/transitions/EffectTable.h"
#include "tests/win/support/DialogProbe.h"
#include "tests/win/support/ErrorBox.h"
#include "tests/win/support/PolicyKeys.h"
#include "tests/win/support/RegistryProbe.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/Wait.h"
#include "toolkit/win32/Registry.h"

using namespace bench;

namespace {

enum Page { kScreen, kTransitions, kMusic, kAbout, kServices, kPictures };

class SetupHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        productKey().deleteKey();
        char saved[MAX_PATH] = {};
        GetEnvironmentVariableA("TMP", saved, MAX_PATH);
        savedTemp_ = saved;
        SetEnvironmentVariableA("TMP", temp_.path().c_str());
    }
    void TearDown() override {
        if (dialog_) dialog_->close();
        dialog_.reset();
        productKey().deleteKey();
        SetEnvironmentVariableA("TMP", savedTemp_.empty() ? nullptr : savedTemp_.c_str());
    }

    // Stores the settings, then starts the dialog as the program does.
    void open(const std::map<std::string, StoredValue>& stored) {
        for (const auto& [name, value] : stored) productKey().write(name, value);
        dialog_ = std::make_unique<TSetup>(process_);
        dialog_->create();
        win::Registry registry;
        win::Registry machinePolicy(HKEY_LOCAL_MACHINE);
        loadSettings(registry, process_.settings, {&machinePolicy, &registry});
        dialog_->show();
        ASSERT_TRUE(waitUntil([&] { return dialog_->caption() == "Ostrelle Setup"; }));
    }

    HWND sheet(int page) const {
        HWND tabs = FindWindowExA(dialog_->handle(), nullptr, WC_TABCONTROLA, nullptr);
        return childrenOf(tabs).at(page).handle;
    }
    HWND control(int page, const char* className, int left, int top, int width, int height) const {
        return descendantAt(sheet(page), className, {left, top, left + width, top + height});
    }
    HWND button(const char* caption) const {
        return descendantWithText(dialog_->handle(), caption);
    }
    static bool checked(HWND box) { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }
    static void press(HWND pushButton) { SendMessageA(pushButton, BM_CLICK, 0, 0); }

    ScratchFolder temp_{"setup-inprocess"};
    std::string savedTemp_;
    ProcessState process_;
    std::unique_ptr<TSetup> dialog_;
};

TEST_F(SetupHandlers, ScreenPageShowsTheRecordWithBothPlacementBoxesOpen) {
    struct Case {
        int stretch, random, flag;
    };
    for (const Case c : {Case{1, 0, 1}, Case{0, 1, 0}, Case{0, 0, 1}}) {
        open({{"StretchImagesToFit", StoredValue::dword(c.stretch)},
              {"RandomImagePosition", StoredValue::dword(c.random)},
              {"ShowFlag", StoredValue::dword(c.flag)}});
        HWND stretch = control(kScreen, "Button", 144, 0, 17, 33);
        HWND random = control(kScreen, "Button", 144, 64, 17, 33);
        HWND flag = control(kScreen, "Button", 144, 112, 17, 33);
        EXPECT_EQ(checked(stretch), c.stretch == 1);
        EXPECT_EQ(checked(random), c.random == 1);
        EXPECT_EQ(checked(flag), c.flag == 1);
        // The screen is not small: the low-resolution rule opens both.
        EXPECT_TRUE(IsWindowEnabled(stretch));
        EXPECT_TRUE(IsWindowEnabled(random));
        EXPECT_EQ(GetWindowTextLengthA(control(kScreen, "Static", 144, 160, 281, 73)), 0);
        dialog_->close();
    }
}

TEST_F(SetupHandlers, TheModeListShowsTheStoredModeAndIsOpenOnlyWhereTheSaverScales) {
    struct Case {
        const char* what;
        std::optional<StoredValue> mode;
        int shown;
        int stretch, random;
        bool open;
    };
    const Case cases[] = {
        {"missing", std::nullopt, 0, 1, 0, true},
        {"0", StoredValue::dword(0), 0, 1, 0, true},
        {"1", StoredValue::dword(1), 1, 1, 0, true},
        {"2, stretch off", StoredValue::dword(2), 2, 0, 0, false},
        {"1, random on", StoredValue::dword(1), 1, 0, 1, false},
        {"7", StoredValue::dword(7), 0, 1, 0, true},
        {"-1", StoredValue::dword(0xFFFFFFFF), 0, 1, 0, true},
        {"text", StoredValue::text("2"), 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, StoredValue> stored = {
            {"StretchImagesToFit", StoredValue::dword(c.stretch)},
            {"RandomImagePosition", StoredValue::dword(c.random)}};
        if (c.mode) stored.insert({"StretchMode", *c.mode});
        open(stored);
        HWND list = control(kScreen, "ComboBox", 160, 34, 257, 21);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), c.shown);
        EXPECT_EQ(static_cast<int>(process_.settings.StretchMode), c.shown);
        EXPECT_EQ(IsWindowEnabled(list) != FALSE, c.open);
        // Showing it wrote nothing: the registry keeps what it held.
        const auto kept = productKey().read("StretchMode");
        ASSERT_EQ(kept.has_value(), c.mode.has_value());
        if (kept) {
            EXPECT_EQ(kept->bytes, c.mode->bytes);
        }
        dialog_->close();
    }
}

TEST_F(SetupHandlers, AKeyInTheModeListWritesTheRecordAtOnce) {
    open({{"StretchImagesToFit", StoredValue::dword(1)}});
    HWND list = control(kScreen, "ComboBox", 160, 34, 257, 21);
    ASSERT_NE(list, nullptr);
    SendMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(process_.settings.StretchMode, ScaleMode::FillScreen);
    SendMessageA(list, WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(process_.settings.StretchMode, ScaleMode::WholePhotograph);
    // Unchecking the stretch box closes the list, and the mode stays chosen.
    SendMessageA(control(kScreen, "Button", 144, 0, 17, 33), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindowEnabled(list));
    EXPECT_EQ(process_.settings.StretchMode, ScaleMode::WholePhotograph);
    EXPECT_FALSE(productKey().read("StretchMode"));
}

// The mode list's texts are whole in its box at the dialog's font.
TEST_F(SetupHandlers, TheModeTextsFitTheirList) {
    open({});
    HWND list = control(kScreen, "ComboBox", 160, 34, 257, 21);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 3);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(list, &info));
    const HFONT font = reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0));
    LOGFONTA face = {};
    GetObjectA(font, sizeof face, &face);
    EXPECT_STREQ(face.lfFaceName, "Arial");
    EXPECT_EQ(face.lfHeight, -12);
    const char* const texts[] = {"Stretched to the screen's shape",
                                 "In proportion, filling the screen",
                                 "In proportion, the whole photograph"};
    HDC dc = GetDC(list);
    const HGDIOBJ old = SelectObject(dc, font);
    for (int i = 0; i < 3; ++i) {
        char text[64] = {};
        SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, texts[i]);
        SIZE extent = {};
        GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &extent);
        // The field the chosen text shows in, with a margin either side.
        EXPECT_LE(extent.cx + 4, info.rcItem.right - info.rcItem.left) << text;
        EXPECT_LE(extent.cy, info.rcItem.bottom - info.rcItem.top) << text;
    }
    SelectObject(dc, old);
    ReleaseDC(list, dc);
}

TEST_F(SetupHandlers, EffectListShowsTheNamesAndAClickWritesThirtyMarks) {
    open({{"TransEffects", StoredValue::text("101")}});
    HWND list = control(kTransitions, "ListBox", 8, 40, 409, 201);
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 30);
    for (int i = 0; i < 30; ++i) {
        char text[64] = {};
        SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, kEffectTable[i].name);
    }
    EXPECT_EQ(process_.settings.TransEffects, "101");
    // A click on the first item's box takes its mark away.
    RECT first = {};
    SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    const LPARAM at = MAKELPARAM(first.left + 6, (first.top + first.bottom) / 2);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(process_.settings.TransEffects, "001" + std::string(27, '0'));
}

TEST_F(SetupHandlers, AnOverlongEffectTextStillFillsTheRestOfTheDialog) {
    auto box = dismissNextMessageBox();
    open({{"TransEffects", StoredValue::text(std::string(35, '1'))},
          {"PlayMusic", StoredValue::dword(1)}});
    EXPECT_TRUE(checked(control(kMusic, "Button", 8, 16, 169, 17)));
    // Nothing was reported: the watcher is still waiting. Give it a box to end on.
    MessageBoxA(nullptr, "done", "probe", MB_OK);
    EXPECT_EQ(box.get().texts, std::vector<std::string>{"done"});
}

TEST_F(SetupHandlers, PauseBelowTheSpinEditsRangeIsStoredAsItsLeast) {
    open({{"WaitBetweenFrames", StoredValue::dword(0)}});
    EXPECT_EQ(process_.settings.WaitBetweenFrames, 2);
    HWND edit = control(kTransitions, "Edit", 8, 256, 73, 24);
    char text[16] = {};
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "2");
}

TEST_F(SetupHandlers, PagingShowsEachPairAndItsMarks) {
    open({{"ShowPictures", StoredValue::text("1111111111111111111")}});  // 19: picture 20 off
    HWND next = button("-->");
    HWND previous = button("<--");
    HWND left = control(kPictures, "Button", 56, 248, 153, 17);
    HWND right = control(kPictures, "Button", 224, 248, 149, 17);
    EXPECT_FALSE(IsWindowEnabled(previous));
    for (int page = 0; page < 9; ++page) press(next);
    EXPECT_EQ(describe(left).text, "Picture 19");
    EXPECT_EQ(describe(right).text, "Picture 20");
    EXPECT_TRUE(checked(left));
    EXPECT_FALSE(checked(right));
    EXPECT_FALSE(IsWindowEnabled(next));
    EXPECT_TRUE(IsWindowEnabled(previous));
    // Checking picture 20 with the mouse pads nothing here: it is the next character.
    SendMessageA(right, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageA(right, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    EXPECT_EQ(process_.settings.ShowPictures, std::string(20, '1'));
    for (int page = 0; page < 9; ++page) press(previous);
    EXPECT_EQ(describe(left).text, "Picture 1");
    EXPECT_FALSE(IsWindowEnabled(previous));
}

// The texts that are the program's own wording, not quoted from elsewhere
// (the About texts and the photographers' credit on Services), are whole on
// the screen: wrapped at their label's width, their lines fit its height.
// The bench's font is a little larger than Windows' own, so they fit there too.
TEST_F(SetupHandlers, TheProgramsOwnTextsFitTheirLabels) {
    open({});
    const struct {
        int page;
        RECT place;
    } labels[] = {{kAbout, {48, 16, 377, 73}},
                  {kAbout, {8, 96, 417, 73}},
                  {kAbout, {8, 176, 417, 73}},
                  {kServices, {88, 108, 337, 61}}};
    for (const auto& l : labels) {
        const HWND label = control(l.page, "Static", l.place.left, l.place.top, l.place.right, l.place.bottom);
        ASSERT_NE(label, nullptr);
        const std::string text = textOf(label);
        RECT needed{0, 0, l.place.right, 0};
        HDC dc = GetDC(label);
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0)));
        DrawTextA(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, old);
        ReleaseDC(label, dc);
        EXPECT_LE(needed.bottom, l.place.bottom) << text;
        EXPECT_LE(needed.right, l.place.right) << text;
    }
}

// The Screen page made room for its mode list: no two of its controls
// overlap, and every label's text, wrapped at its width, fits its height
// (the warning's too, shown only on small screens).
TEST_F(SetupHandlers, TheScreenPagesControlsLieApartAndTheirTextsFit) {
    open({});
    const std::vector<WindowInfo> controls = childrenOf(sheet(kScreen));
    ASSERT_GE(controls.size(), 11u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const gfx::Rect a = placeInParent(controls[i].handle);
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const gfx::Rect b = placeInParent(controls[j].handle);
            const gfx::Rect both = a.intersected(b);
            // A box without a caption reaches one empty column under the
            // label beside it, as it always did: its box is drawn at its left.
            const auto bareBox = [](const WindowInfo& w) {
                return w.className == "Button" && w.text.empty();
            };
            const bool boxBesideLabel =
                both.width() == 1 && ((bareBox(controls[i]) && controls[j].className == "Static") ||
                                      (bareBox(controls[j]) && controls[i].className == "Static"));
            EXPECT_TRUE(both.empty() || boxBesideLabel)
                << controls[i].className << " " << controls[i].text << " and "
                << controls[j].className << " " << controls[j].text;
        }
        if (controls[i].className != "Static") continue;
        std::string text = controls[i].text;
        if (text.empty()) text = SetupText::LowResolutionWarning;
        RECT needed{0, 0, a.width(), 0};
        HDC dc = GetDC(controls[i].handle);
        const HGDIOBJ old = SelectObject(
            dc, reinterpret_cast<HFONT>(SendMessageA(controls[i].handle, WM_GETFONT, 0, 0)));
        DrawTextA(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, old);
        ReleaseDC(controls[i].handle, dc);
        EXPECT_LE(needed.bottom, a.height()) << text;
        EXPECT_LE(needed.right, a.width()) << text;
    }
}

TEST_F(SetupHandlers, ThemeColourFollowsTheStyleSettings) {
    const RegistryProbe themes("Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager");
    const auto savedActive = themes.read("ThemeActive");
    const auto savedStyle = themes.read("DllName");
    themes.write("ThemeActive", StoredValue::text("1"));
    themes.write("DllName",
                 StoredValue::text("C:\\Windows\\Resources\\Themes\\Luna\\LUNA.msstyles"));
    open({});
    EXPECT_EQ(dialog_->color(), RGB(252, 252, 252));
    dialog_->close();
    themes.write("ThemeActive", StoredValue::text("0"));
    open({});
    EXPECT_EQ(dialog_->color(), GetSysColor(COLOR_BTNFACE));
    for (const auto& [name, saved] :
         {std::pair{"ThemeActive", savedActive}, std::pair{"DllName", savedStyle}}) {
        if (saved)
            themes.write(name, *saved);
        else
            themes.deleteValue(name);
    }
}

// A scheme switched while the dialog is open (here in its own process,
// where the system's colours change at once) recolours the dialog at once.
TEST_F(SetupHandlers, ChangedSystemColoursRecolourTheOpenDialog) {
    open({});
    const int element = COLOR_BTNFACE;
    const COLORREF saved = GetSysColor(element);
    const COLORREF scheme = RGB(0, 0, 0) == saved ? RGB(1, 2, 3) : RGB(0, 0, 0);
    SetSysColors(1, &element, &scheme);
    const COLORREF shown = dialog_->color();
    SetSysColors(1, &element, &saved);
    EXPECT_EQ(shown, scheme);
    EXPECT_EQ(dialog_->color(), saved);
}

TEST_F(SetupHandlers, OkWritesTheRecordsNineValuesCreatingTheKey) {
    open({});
    process_.settings.MusicDir = "e:\\songs";
    process_.settings.ShowPictures = "01";
    process_.settings.StretchMode = ScaleMode::WholePhotograph;
    productKey().deleteKey();
    press(button("&Ok"));
    EXPECT_FALSE(dialog_->exists());
    const RegistryProbe key = productKey();
    std::vector<std::string> names = key.valueNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"MusicDir", "PlayMusic", "RandomImagePosition", "ShowFlag",
                                        "ShowPictures", "StretchImagesToFit", "StretchMode",
                                        "TransEffects", "WaitBetweenFrames"}));
    EXPECT_EQ(key.read("StretchMode")->type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(key.read("StretchMode")->asDword(), 2u);
    EXPECT_EQ(key.read("WaitBetweenFrames")->type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(key.read("MusicDir")->type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(key.read("MusicDir")->asText(), "e:\\songs");
    EXPECT_EQ(key.read("ShowPictures")->asText(), "01");
}

// A setting a policy fixes shows as the policy has it, in a control that
// cannot be changed; one line under the pages says why, and the buttons
// move down to make room for it.
TEST_F(SetupHandlers, SettingsFixedByPolicyAreShownDisabledUnderOneLine) {
    struct Case {
        const char* name;
        StoredValue value;
        int page;
        const char* className;
        RECT place;  // left, top, width, height
    };
    const Case cases[] = {
        {"StretchImagesToFit", StoredValue::dword(1), kScreen, "Button", {144, 0, 17, 33}},
        {"RandomImagePosition", StoredValue::dword(0), kScreen, "Button", {144, 64, 17, 33}},
        {"ShowFlag", StoredValue::dword(0), kScreen, "Button", {144, 112, 17, 33}},
        // The boxes' texts, labels of their own, grey with them.
        {"StretchImagesToFit", StoredValue::dword(1), kScreen, "Static", {160, 8, 273, 25}},
        {"RandomImagePosition", StoredValue::dword(0), kScreen, "Static", {160, 72, 265, 40}},
        {"ShowFlag", StoredValue::dword(0), kScreen, "Static", {160, 120, 265, 40}},
        {"StretchMode", StoredValue::dword(1), kScreen, "ComboBox", {160, 34, 257, 21}},
        {"WaitBetweenFrames", StoredValue::dword(7), kTransitions, "Edit", {8, 256, 73, 24}},
        {"TransEffects", StoredValue::text("1"), kTransitions, "ListBox", {8, 40, 409, 201}},
        {"PlayMusic", StoredValue::dword(0), kMusic, "Button", {8, 16, 169, 17}},
        {"MusicDir", StoredValue::text("c:\\"), kMusic, "ListBox", {32, 136, 385, 145}},
        {"MusicDir", StoredValue::text("c:\\"), kMusic, "ComboBox", {32, 112, 385, 21}},
        {"ShowPictures", StoredValue::text("0"), kPictures, "Button", {56, 248, 153, 17}},
        {"ShowPictures", StoredValue::text("0"), kPictures, "Button", {224, 248, 149, 17}},
    };
    const auto at = [&](const Case& c) {
        return control(c.page, c.className, c.place.left, c.place.top, c.place.right,
                       c.place.bottom);
    };
    open({});
    for (const Case& c : cases) EXPECT_TRUE(IsWindowEnabled(at(c))) << c.name;
    EXPECT_EQ(descendantWithText(dialog_->handle(), SetupText::ManagedByAdministrator), nullptr);
    dialog_->close();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PolicyKeys policy({{c.name, c.value}}, {});
        open({{"StretchImagesToFit", StoredValue::dword(0)}});
        EXPECT_FALSE(IsWindowEnabled(at(c)));
        EXPECT_EQ(process_.settings.fixedByPolicy, (decltype(Settings::fixedByPolicy){c.name}));

        RECT client = {};
        GetClientRect(dialog_->handle(), &client);
        EXPECT_EQ(client.bottom, 390);
        HWND line = descendantWithText(dialog_->handle(), SetupText::ManagedByAdministrator);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(IsWindowVisible(line));
        RECT lineRect = {}, pages = {};
        GetWindowRect(line, &lineRect);
        GetWindowRect(FindWindowExA(dialog_->handle(), nullptr, WC_TABCONTROLA, nullptr), &pages);
        EXPECT_GE(lineRect.top, pages.bottom);
        POINT clientFoot{0, client.bottom};
        ClientToScreen(dialog_->handle(), &clientFoot);
        for (const char* caption : {"&Ok", "&Cancel", "&Test"}) {
            RECT r = {};
            GetWindowRect(button(caption), &r);
            EXPECT_GE(r.top, lineRect.bottom) << caption;
            EXPECT_LE(r.bottom, clientFoot.y) << caption;
        }
        // The text is whole on one line.
        const std::string text = textOf(line);
        RECT needed{0, 0, 0, 0};
        HDC dc = GetDC(line);
        const HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(line, WM_GETFONT, 0, 0)));
        DrawTextA(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, old);
        ReleaseDC(line, dc);
        EXPECT_LE(needed.right, lineRect.right - lineRect.left);
        EXPECT_LE(needed.bottom, lineRect.bottom - lineRect.top);
        dialog_->close();
    }
}

// OK writes what the user may change and leaves the user's own values of the
// fixed settings for the day the policy goes; a policy value of the wrong
// type reads as the user's own would, and nothing is written for it anywhere.
TEST_F(SetupHandlers, OkLeavesTheOwnValuesOfFixedSettingsAndWritesNoPolicy) {
    const PolicyKeys policy({{"TransEffects", StoredValue::dword(5)},
                             {"WaitBetweenFrames", StoredValue::dword(0)}},
                            {{"PlayMusic", StoredValue::dword(1)}});
    open({{"TransEffects", StoredValue::text("101")},
          {"WaitBetweenFrames", StoredValue::dword(9)},
          {"PlayMusic", StoredValue::dword(0)}});
    EXPECT_EQ(process_.settings.TransEffects, std::string(30, '1'));
    // The spin edit shows its least, 2; the record keeps the policy's 0.
    EXPECT_EQ(textOf(control(kTransitions, "Edit", 8, 256, 73, 24)), "2");
    EXPECT_EQ(process_.settings.WaitBetweenFrames, 0);
    EXPECT_EQ(process_.settings.PlayMusic, 1);
    EXPECT_TRUE(checked(control(kMusic, "Button", 8, 16, 169, 17)));

    process_.settings.ShowPictures = "01";
    press(button("&Ok"));
    EXPECT_FALSE(dialog_->exists());
    const RegistryProbe own = productKey();
    EXPECT_EQ(own.read("TransEffects")->asText(), "101");
    EXPECT_EQ(own.read("WaitBetweenFrames")->asDword(), 9u);
    EXPECT_EQ(own.read("PlayMusic")->asDword(), 0u);
    EXPECT_EQ(own.read("ShowPictures")->asText(), "01");
    EXPECT_EQ(own.read("StretchMode")->asDword(), 0u);
    EXPECT_EQ(machinePolicyKey().valueNames().size(), 2u);
    EXPECT_EQ(machinePolicyKey().read("TransEffects")->type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(machinePolicyKey().read("TransEffects")->asDword(), 5u);
    EXPECT_EQ(userPolicyKey().valueNames(), std::vector<std::string>{"PlayMusic"});
}

}  // namespace
