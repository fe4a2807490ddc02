#include <windows.h>

#include <gtest/gtest.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "saver/setup/SetupTexts.h"
#include "saver/setup/WebLinks.h"
#include "saver/transitions/EffectTable.h"
#include "tests/win/support/AccessibleProbe.h"
#include "tests/win/support/DialogProbe.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/Process.h"
#include "tests/win/support/RemoteControls.h"
#include "tests/win/support/SaverRun.h"
#include "tests/win/support/SetupDialog.h"
#include "tests/win/support/Wait.h"
#include "tests/win/support/WideFolder.h"
#include "tests/win/support/WindowProbe.h"
#include "toolkit/win32/WideText.h"

using namespace bench;

namespace {

enum Page { kScreen, kTransitions, kMusic, kAbout, kServices, kPictures };

// The fifth effect is off, the others on.
constexpr long kFifthEffect = 5;

std::map<std::string, StoredValue> storedSettings() {
    std::string effects(30, '1');
    effects[kFifthEffect - 1] = '0';
    return completeSettings(
        {{"MusicDir", StoredValue::text("c:\\")}, {"TransEffects", StoredValue::text(effects)}});
}

std::wstring wide(const std::string& text) { return win::wideFromAnsi(text); }

// A control of a page: its class and place in its parent (left, top, right, bottom).
struct Place {
    int page;
    const char* className;
    gfx::Rect rect;
};

struct Expected {
    const char* what;
    Place place;
    std::string name;
    long role;
};

std::string webAddress(WebLink link) { return webLinkAddress(link); }

class SetupAccessibility : public ::testing::Test {
protected:
    void SetUp() override { open(storedSettings()); }
    void open(const std::map<std::string, StoredValue>& settings) {
        run_ = std::make_unique<SaverRun>("a11y", settings, std::vector<std::string>{"/c"},
                                          kSetupClass);
        ASSERT_TRUE(setupDialogReady(*run_));
        dialog_ = run_->window();
    }
    void TearDown() override {
        run_.reset();
        productKey().deleteKey();
    }

    HWND sheet(int page) const { return setupSheet(dialog_, page); }
    HWND control(const Place& place) const {
        return descendantAt(sheet(place.page), place.className, place.rect);
    }
    HWND effects() const { return control({kTransitions, "ListBox", {8, 40, 417, 241}}); }
    void showPage(int page) { ASSERT_TRUE(showSetupPage(dialog_, page)); }
    void waitForIdle() { WaitForInputIdle(run_->process().handle(), kPatience.count()); }

    // Whether the list's child comes to read checked (or unchecked).
    bool itemStateBecomes(HWND list, long child, bool checked) {
        return waitUntil([&] {
            const auto item = readAccessible(list, child);
            return item && ((item->state & STATE_SYSTEM_CHECKED) != 0) == checked;
        });
    }

    // Whether the effects' child comes to read focused.
    bool itemGetsFocus(long child) {
        return waitUntil([&] {
            const auto item = readAccessible(effects(), child);
            return item && (item->state & STATE_SYSTEM_FOCUSED);
        });
    }

    ComThread com_;
    std::unique_ptr<SaverRun> run_;
    HWND dialog_ = nullptr;
};

TEST_F(SetupAccessibility, EveryControlReadsItsLabelAndRole) {
    const std::vector<Expected> table = {
        {"stretch box",
         {kScreen, "Button", {144, 0, 161, 33}},
         SetupText::ScaleImages,
         ROLE_SYSTEM_CHECKBUTTON},
        {"mode list",
         {kScreen, "ComboBox", {160, 34, 417, 55}},
         SetupText::StretchModeName,
         ROLE_SYSTEM_COMBOBOX},
        {"random box",
         {kScreen, "Button", {144, 64, 161, 97}},
         SetupText::RandomPositions,
         ROLE_SYSTEM_CHECKBUTTON},
        {"flag box",
         {kScreen, "Button", {144, 112, 161, 145}},
         SetupText::ShowFlag,
         ROLE_SYSTEM_CHECKBUTTON},
        {"effects",
         {kTransitions, "ListBox", {8, 40, 417, 241}},
         SetupText::EffectsHeading,
         ROLE_SYSTEM_LIST},
        {"seconds",
         {kTransitions, "Edit", {8, 256, 81, 280}},
         SetupText::PauseLabel,
         ROLE_SYSTEM_SPINBUTTON},
        {"music box",
         {kMusic, "Button", {8, 16, 177, 33}},
         "Check here to play music.",
         ROLE_SYSTEM_CHECKBUTTON},
        {"folders",
         {kMusic, "ListBox", {32, 136, 417, 281}},
         SetupText::MusicFolderName,
         ROLE_SYSTEM_LIST},
        {"drives",
         {kMusic, "ComboBox", {32, 112, 417, 133}},
         SetupText::MusicDriveName,
         ROLE_SYSTEM_COMBOBOX},
        {"web page link",
         {kAbout, "Static", {8, 256, 425, 289}},
         SetupText::WebPageLink,
         ROLE_SYSTEM_LINK},
        {"stock photos link",
         {kServices, "Static", {88, 80, 425, 95}},
         webLinkCaption(WebLink::StockPhotos),
         ROLE_SYSTEM_LINK},
        {"photography link",
         {kServices, "Static", {88, 176, 425, 191}},
         webLinkCaption(WebLink::Photography),
         ROLE_SYSTEM_LINK},
        {"custom savers link",
         {kServices, "Static", {88, 272, 417, 287}},
         webLinkCaption(WebLink::CustomScreensavers),
         ROLE_SYSTEM_LINK},
        {"previous",
         {kPictures, "Button", {8, 152, 41, 177}},
         SetupText::PreviousPictureName,
         ROLE_SYSTEM_PUSHBUTTON},
        {"next",
         {kPictures, "Button", {392, 152, 425, 177}},
         SetupText::NextPictureName,
         ROLE_SYSTEM_PUSHBUTTON},
    };
    for (const Expected& row : table) {
        HWND window = control(row.place);
        ASSERT_NE(window, nullptr) << row.what;
        const auto reading = readAccessible(window);
        ASSERT_TRUE(reading) << row.what << " gives no object of its own";
        EXPECT_EQ(reading->name, wide(row.name)) << row.what;
        EXPECT_EQ(reading->role, row.role) << row.what;
    }
    for (const char* caption : {"&Ok", "&Cancel", "&Test"}) {
        const auto reading = readAccessible(descendantWithText(dialog_, caption));
        ASSERT_TRUE(reading) << caption;
        EXPECT_EQ(reading->name, wide(std::string(caption).substr(1))) << caption;
        EXPECT_EQ(reading->role, ROLE_SYSTEM_PUSHBUTTON) << caption;
    }
}

TEST_F(SetupAccessibility, LinksGiveTheirAddressesAndTheMonitorIsAGraphic) {
    const std::vector<std::pair<Place, WebLink>> links = {
        {{kAbout, "Static", {8, 256, 425, 289}}, WebLink::ScreensaverPage},
        {{kServices, "Static", {88, 80, 425, 95}}, WebLink::StockPhotos},
        {{kServices, "Static", {88, 176, 425, 191}}, WebLink::Photography},
        {{kServices, "Static", {88, 272, 417, 287}}, WebLink::CustomScreensavers},
    };
    for (const auto& [place, link] : links) {
        const auto reading = readAccessible(control(place));
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->value, wide(webAddress(link)));
        EXPECT_TRUE(reading->state & STATE_SYSTEM_LINKED);
    }
    HWND monitor = descendantAt(sheet(kScreen), "TQvPicture", {1, 1, 106, 106});
    ASSERT_NE(monitor, nullptr);
    const auto reading = readAccessible(monitor);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->role, ROLE_SYSTEM_GRAPHIC);
    EXPECT_EQ(reading->name, wide(SetupText::PreviewWindow));
    EXPECT_EQ(reading->description, wide(SetupText::MonitorDescription));
}

TEST_F(SetupAccessibility, CheckBoxesReadTheirState) {
    const auto stretch = readAccessible(control({kScreen, "Button", {144, 0, 161, 33}}));
    const auto random = readAccessible(control({kScreen, "Button", {144, 64, 161, 97}}));
    ASSERT_TRUE(stretch && random);
    EXPECT_TRUE(stretch->state & STATE_SYSTEM_CHECKED);
    EXPECT_FALSE(random->state & STATE_SYSTEM_CHECKED);
}

TEST_F(SetupAccessibility, EffectListHasThirtyNamedCheckItems) {
    const auto list = readAccessible(effects());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->childCount, static_cast<long>(kEffectTable.size()));
    for (long child = 1; child <= list->childCount; ++child) {
        const auto item = readAccessible(effects(), child);
        ASSERT_TRUE(item) << child;
        EXPECT_EQ(item->name, wide(kEffectTable[child - 1].name)) << child;
        EXPECT_EQ(item->role, ROLE_SYSTEM_CHECKBUTTON) << child;
        EXPECT_EQ((item->state & STATE_SYSTEM_CHECKED) != 0, child != kFifthEffect) << child;
        EXPECT_TRUE(item->state & STATE_SYSTEM_SELECTABLE) << child;
        EXPECT_TRUE(item->state & STATE_SYSTEM_FOCUSABLE) << child;
    }
    // The list shows a dozen or so of them: the last lies below its edge.
    const auto last = readAccessible(effects(), list->childCount);
    EXPECT_TRUE(last->state & STATE_SYSTEM_OFFSCREEN);
    EXPECT_FALSE(readAccessible(effects(), 1)->state & STATE_SYSTEM_OFFSCREEN);
}

TEST_F(SetupAccessibility, AClickOnTheFifthBoxChecksAndSelectsItAndTellsListeners) {
    const WinEventListener listener(run_->process().id(), EVENT_OBJECT_FOCUS,
                                    EVENT_OBJECT_STATECHANGE);
    showPage(kTransitions);
    const RECT item = listItemRectangle(effects(), kFifthEffect - 1);
    waitForIdle();
    clickAt(effects(), item.left + 8, (item.top + item.bottom) / 2);
    ASSERT_TRUE(itemStateBecomes(effects(), kFifthEffect, true));
    EXPECT_TRUE(waitUntil(
        [&] { return listener.heard(EVENT_OBJECT_STATECHANGE, effects(), kFifthEffect); }));
    EXPECT_TRUE(
        waitUntil([&] { return listener.heard(EVENT_OBJECT_SELECTION, effects(), kFifthEffect); }));
    const auto fifth = readAccessible(effects(), kFifthEffect);
    EXPECT_TRUE(fifth->state & STATE_SYSTEM_SELECTED);
    // Space on the selected item takes the mark away again.
    PostMessageA(effects(), WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(itemStateBecomes(effects(), kFifthEffect, false));
}

// The list keeps the keyboard through clicks, arrows and Space, its focused
// item is told to listeners, and what Space marked is what OK stores.
TEST_F(SetupAccessibility, TheEffectListKeepsTheFocusItsItemTellsItAndSpaceIsSaved) {
    const WinEventListener listener(run_->process().id(), EVENT_OBJECT_FOCUS,
                                    EVENT_OBJECT_STATECHANGE);
    showPage(kTransitions);
    const RECT item = listItemRectangle(effects(), kFifthEffect - 1);
    waitForIdle();
    clickAt(effects(), item.right - 40, (item.top + item.bottom) / 2);
    ASSERT_TRUE(itemGetsFocus(kFifthEffect));
    EXPECT_TRUE(
        waitUntil([&] { return listener.heard(EVENT_OBJECT_FOCUS, effects(), kFifthEffect); }));
    EXPECT_EQ(focusInThreadOf(dialog_), effects());

    pressKey(VK_SPACE);
    ASSERT_TRUE(itemStateBecomes(effects(), kFifthEffect, true));
    pressKey(VK_DOWN);
    const long sixth = kFifthEffect + 1;
    ASSERT_TRUE(itemGetsFocus(sixth));
    EXPECT_TRUE(waitUntil([&] { return listener.heard(EVENT_OBJECT_FOCUS, effects(), sixth); }));
    EXPECT_FALSE(readAccessible(effects(), kFifthEffect)->state & STATE_SYSTEM_FOCUSED);
    pressKey(VK_SPACE);
    ASSERT_TRUE(itemStateBecomes(effects(), sixth, false));
    EXPECT_EQ(focusInThreadOf(dialog_), effects());

    pressKeys({VK_MENU, 'O'});
    ASSERT_TRUE(run_->ended());
    std::string saved(30, '1');
    saved[sixth - 1] = '0';
    EXPECT_EQ(productKey().read("TransEffects")->asText(), saved);
}

TEST_F(SetupAccessibility, PictureBoxesReadTheirPicturesNames) {
    for (const Place& place : {Place{kPictures, "Button", {56, 248, 209, 265}},
                               Place{kPictures, "Button", {224, 248, 373, 265}}}) {
        HWND box = control(place);
        ASSERT_NE(box, nullptr);
        const std::string caption = describe(box).text;
        ASSERT_FALSE(caption.empty());
        const auto reading = readAccessible(box);
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->name, wide(caption));
        EXPECT_EQ(reading->role, ROLE_SYSTEM_CHECKBUTTON);
        EXPECT_TRUE(reading->state & STATE_SYSTEM_CHECKED);
    }
}

// The music folder with folders in it, one named in other letters.
class FolderListAccessibility : public SetupAccessibility {
protected:
    void SetUp() override {
        std::map<std::string, StoredValue> settings = storedSettings();
        settings["MusicDir"] = StoredValue::text("C:\\a11y music");
        open(settings);
    }
    HWND folders() const { return control({kMusic, "ListBox", {32, 136, 417, 281}}); }

    const WideFolder music_{L"C:\\a11y music\\"};
    const WideFolder marches_{music_.file(L"Марши\\")};
    const WideFolder walks_{music_.file(L"walks\\")};
};

TEST_F(FolderListAccessibility, ItemsReadTheFoldersNamesAndTheOpenOneIsSelected) {
    const auto list = readAccessible(folders());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->childCount, 4);
    std::vector<std::wstring> names;
    for (long child = 1; child <= list->childCount; ++child) {
        const auto item = readAccessible(folders(), child);
        ASSERT_TRUE(item) << child;
        EXPECT_EQ(item->role, ROLE_SYSTEM_LISTITEM) << child;
        EXPECT_EQ((item->state & STATE_SYSTEM_SELECTED) != 0, child == 2) << child;
        names.push_back(item->name);
    }
    EXPECT_EQ(CharLowerW(names[0].data()), std::wstring(L"c:\\"));
    EXPECT_EQ(names[1], L"a11y music");
    std::sort(names.begin() + 2, names.end());
    EXPECT_EQ(names[2], L"walks");
    EXPECT_EQ(names[3], L"Марши");
}

TEST(JoinListAccessibility, EveryControlReadsItsNameAndRole) {
    const ComThread com;
    Process program = Process::start(programFolder() + "joinlist.exe", {});
    HWND window = waitForWindowOf(program.id(), "Tfrm");
    ASSERT_NE(window, nullptr);
    struct Row {
        const char* className;
        const char* text;
        std::wstring name;
        long role;
    };
    const std::vector<Row> table = {
        {"Edit", nullptr, L"Your e-mail address", ROLE_SYSTEM_TEXT},
        {"Button", "&Subscribe", L"Subscribe", ROLE_SYSTEM_PUSHBUTTON},
        {"Button", "&Cancel", L"Cancel", ROLE_SYSTEM_PUSHBUTTON},
        {"TQvPicture", nullptr, L"", ROLE_SYSTEM_GRAPHIC},
    };
    for (const Row& row : table) {
        HWND control = FindWindowExA(window, nullptr, row.className, row.text);
        for (HWND panel = FindWindowExA(window, nullptr, nullptr, nullptr); !control && panel;
             panel = FindWindowExA(window, panel, nullptr, nullptr))
            control = FindWindowExA(panel, nullptr, row.className, row.text);
        ASSERT_NE(control, nullptr) << row.className;
        const auto reading = readAccessible(control);
        ASSERT_TRUE(reading) << row.className;
        if (!row.name.empty()) {
            EXPECT_EQ(reading->name, row.name) << row.className;
        }
        EXPECT_EQ(reading->role, row.role) << row.className;
    }
}

}  // namespace
