// joinlist run as a user runs it: real keys and clicks, its message boxes
// answered, and the sign-up page caught by the URL recorder.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/win/support/ErrorBox.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/Process.h"
#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/UrlRecorder.h"
#include "tests/win/support/WindowProbe.h"
#include "toolkit/graphics/BmpFile.h"

using namespace bench;

namespace {

constexpr char kCaption[] = "Sign Onto the Mailing List";
constexpr char kPlaceholder[] = "Enter Your full Internet E-Mail Address Here!";
constexpr char kAskForAddress[] =
    "Please enter in your FULL Internet e-mail address, then press the \"Subscribe\" button.";
constexpr char kAddressRefused[] =
    "I'm sorry, but you need to enter your FULL Internet e-mail address.";
constexpr char kCancelQuestion[] = "Exit without signing onto the mailing list. Are you sure?";

std::string signUpPage(const std::string& encodedAddress) {
    return std::string("http://") + QV_WEB_HOST + "/cgi-bin/sub.pl?email=" + encodedAddress +
           "&list=svlist&saver=1";
}

struct Selection {
    DWORD start, end;
    bool operator==(const Selection&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Selection& s) {
    return os << s.start << ".." << s.end;
}

BOOL CALLBACK findEdit(HWND child, LPARAM found) {
    char name[16] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, "Edit") != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

// A window's place in the client area of the window it sits in.
RECT placeIn(HWND window, HWND container) {
    RECT r = {};
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, container, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class JoinList : public ::testing::Test {
protected:
    void SetUp() override {
        program_.emplace(Process::start(programFolder() + "joinlist.exe", {}));
        window_ = waitForWindowOf(program_->id(), "Tfrm");
        ASSERT_NE(window_, nullptr) << windowsReport(program_->handle(), program_->id());
        EnumChildWindows(window_, findEdit, reinterpret_cast<LPARAM>(&edit_));
        ASSERT_NE(edit_, nullptr);
        ASSERT_TRUE(waitUntil([&] { return focused() == edit_; })) << "no focus in the box";
    }

    HWND focused() const { return focusInThreadOf(window_); }

    std::string text() const {
        char buffer[256] = {};
        SendMessageA(edit_, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }

    Selection selection() const {
        const auto packed = static_cast<DWORD>(SendMessageA(edit_, EM_GETSEL, 0, 0));
        return {LOWORD(packed), HIWORD(packed)};
    }

    static Selection whole(const std::string& text) { return {0, static_cast<DWORD>(text.size())}; }

    // A left click on the control, in its middle or this many pixels from its left.
    static void clickOn(HWND control, std::optional<int> fromLeft = std::nullopt) {
        RECT r = {};
        GetWindowRect(control, &r);
        const POINT target = {fromLeft ? r.left + *fromLeft : (r.left + r.right) / 2,
                              (r.top + r.bottom) / 2};
        clickOnScreen(target);
    }

    HWND button(const char* caption) const {
        return FindWindowExA(window_, nullptr, "Button", caption);
    }

    // Clicks into the box (which empties the placeholder) and types the text.
    void enterAddress(const std::string& address) {
        clickOn(edit_);
        ASSERT_TRUE(waitUntil([&] { return text().empty(); })) << "the click kept: " << text();
        typeText(address);
        ASSERT_TRUE(waitUntil([&] { return text() == address; })) << text();
    }

    // Whether the window is in front, where keys reach it: Wine gives it the
    // foreground back a moment after a message box has gone, and a key sent
    // before that is lost.
    bool inFront() const { return GetForegroundWindow() == window_; }

    // The focus is back in the box once a message box has gone.
    bool backInTheBoxWith(const std::string& expected, Selection expectedSelection) {
        return waitUntil([&] {
            return inFront() && focused() == edit_ && text() == expected &&
                   selection() == expectedSelection;
        });
    }

    void expectEndedWithoutUrl() {
        EXPECT_EQ(program_->waitForExit(), 0u);
        EXPECT_TRUE(recorder_.urls().empty());
    }

    UrlRecorder recorder_;
    std::optional<Process> program_;
    HWND window_ = nullptr;
    HWND edit_ = nullptr;
};

TEST_F(JoinList, ShowsItsWindowAsLaidOutAndCentred) {
    const WindowInfo window = describe(window_);
    EXPECT_EQ(window.text, kCaption);
    EXPECT_TRUE(window.style & WS_MINIMIZEBOX);
    EXPECT_TRUE(window.style & WS_SYSMENU);
    EXPECT_FALSE(window.style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(window.style & WS_THICKFRAME);
    RECT client = {};
    GetClientRect(window_, &client);
    EXPECT_EQ(client.right, 493);
    EXPECT_EQ(client.bottom, 356);
    EXPECT_NEAR(window.rect.left + window.rect.right, screenWidth(), 1);
    EXPECT_NEAR(window.rect.top + window.rect.bottom, screenHeight(), 1);

    const struct {
        const char* className;
        const char* text;
        RECT place;  // in the window's client area
    } children[] = {
        {"Button", "&Subscribe", {320, 320, 395, 345}},
        {"Button", "&Cancel", {408, 320, 483, 345}},
        {"Static",
         "Sign onto the SVLIST e-mail list for free announcements of new screensavers!",
         {176, 16, 481, 97}},
        {"Static",
         "This form will let you sign onto the SVLIST e-mail list. This list will provide free "
         "announcements on when new screensavers are released by Quorvane. Just enter your e-mail "
         "address below and press the \"Subscribe\" button.",
         {176, 104, 481, 161}},
        {"Static",
         "This will open a new browser window and let you know if the sign-on succeeded. Note that "
         "you should sign onto your Internet provider before continuing.",
         {176, 168, 481, 273}},
        {"Edit", kPlaceholder, {176, 280, 481, 301}},
    };
    for (const auto& child : children) {
        SCOPED_TRACE(child.text);
        HWND found = nullptr;
        for (HWND parent : {window_, GetParent(edit_)})
            if (!found) found = FindWindowExA(parent, nullptr, child.className, child.text);
        if (!found && lstrcmpA(child.className, "Edit") == 0) found = edit_;
        ASSERT_NE(found, nullptr);
        const RECT place = placeIn(found, window_);
        EXPECT_EQ(place.left, child.place.left);
        EXPECT_EQ(place.top, child.place.top);
        EXPECT_EQ(place.right, child.place.right);
        EXPECT_EQ(place.bottom, child.place.bottom);
    }
    EXPECT_EQ(text(), kPlaceholder);
    EXPECT_EQ(selection(), whole(kPlaceholder));
}

TEST_F(JoinList, ShowsItsPictureOnTheLeftAndWhiteBehindTheTexts) {
    const gfx::Bitmap expected = gfx::loadBmpFile(sourceFile("joinlist/JOINLIST.bmp"));
    ASSERT_EQ(expected.width(), 161);
    ASSERT_EQ(expected.height(), 313);
    gfx::Bitmap shown;
    std::string difference;
    const auto pictureShown = [&] {
        shown = captureWindow(window_);
        // The text panel, laid over the picture's panel, hides its last column.
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width() - 1; ++x)
                if (shown.pixel(x, y) != expected.pixel(x, y)) {
                    difference =
                        "first difference at " + std::to_string(x) + ", " + std::to_string(y);
                    return false;
                }
        return true;
    };
    EXPECT_TRUE(waitUntil(pictureShown)) << difference;
    EXPECT_EQ(shown.pixel(160, 100), 0xFFFFFFu);
    EXPECT_EQ(shown.pixel(170, 305), 0xFFFFFFu);
    EXPECT_EQ(shown.pixel(485, 5), 0xFFFFFFu);
}

TEST_F(JoinList, SubscribeWithThePlaceholderAsksForTheAddressAndEmptiesTheBox) {
    pressKey(VK_RETURN);
    const SeenBox ask = answerMessageBoxOf(program_->id(), IDOK);
    EXPECT_EQ(ask.window.text, "Warning");
    EXPECT_EQ(ask.texts, std::vector<std::string>{kAskForAddress});
    EXPECT_EQ(ask.buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(backInTheBoxWith("", {0, 0}));

    // The empty box is an address like any other, and refused.
    pressKey(VK_RETURN);
    const SeenBox refusal = answerMessageBoxOf(program_->id(), IDOK);
    EXPECT_EQ(refusal.window.text, "Warning");
    EXPECT_EQ(refusal.texts, std::vector<std::string>{kAddressRefused});
    EXPECT_TRUE(backInTheBoxWith("", {0, 0}));
    EXPECT_TRUE(program_->running());
}

TEST_F(JoinList, RefusedAddressIsKeptWholeSelectedAfterTheWarning) {
    const std::string address = "john.smith@example";  // no dot after the at sign
    enterAddress(address);
    // A later click changes nothing: typed at the click, a character joins the
    // text. (Away from the first click, which it would otherwise double.)
    clickOn(edit_, 20);
    typeText("!");
    ASSERT_TRUE(waitUntil([&] { return text().size() == address.size() + 1; })) << text();
    std::string typed = text();
    typed.erase(typed.find('!'), 1);
    EXPECT_EQ(typed, address);

    const std::string kept = text();
    clickOn(button("&Subscribe"));
    const SeenBox refusal = answerMessageBoxOf(program_->id(), IDOK);
    EXPECT_EQ(refusal.window.text, "Warning");
    EXPECT_EQ(refusal.texts, std::vector<std::string>{kAddressRefused});
    EXPECT_EQ(refusal.buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(backInTheBoxWith(kept, whole(kept)));
}

// One window takes them all: after each warning the whole text is selected,
// and the next one typed replaces it.
TEST_F(JoinList, RefusesEachAddressThatLacksTheUsualForm) {
    const struct {
        const char* address;
        const char* fault;
    } refused[] = {
        {"a@.com", "the only dot right after the at sign"},
        {"a@b.", "a dot last"},
        {"@a.b", "the at sign first"},
        {".a@b.c", "a dot first"},
        {"a@b", "no dot"},
        {"jane.doe@example", "no dot after the at sign"},
        {"a&b@c.d", "an ampersand"},
        {"a?b@c.d", "a question mark"},
        {"<a@b.c>", "angle brackets"},
    };
    clickOn(edit_);
    ASSERT_TRUE(waitUntil([&] { return text().empty(); })) << "the click kept: " << text();
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.fault) + ": " + c.address);
        typeText(c.address);
        ASSERT_TRUE(waitUntil([&] { return text() == c.address; })) << text();
        pressKey(VK_RETURN);
        const SeenBox refusal = answerMessageBoxOf(program_->id(), IDOK);
        EXPECT_EQ(refusal.window.text, "Warning");
        EXPECT_EQ(refusal.texts, std::vector<std::string>{kAddressRefused});
        ASSERT_TRUE(backInTheBoxWith(c.address, whole(c.address)));
    }
    EXPECT_TRUE(program_->running());
    EXPECT_TRUE(recorder_.urls().empty());
}

TEST_F(JoinList, TabBringsTheFocusBackWithTheWholeTextSelected) {
    enterAddress("abc");
    EXPECT_EQ(selection(), Selection({3, 3}));
    for (int i = 0; i < 3; ++i) pressKey(VK_TAB);
    EXPECT_TRUE(backInTheBoxWith("abc", whole("abc")));
}

struct AcceptedAddress {
    const char* typed;
    const char* sent;  // percent-encoded
};
void PrintTo(const AcceptedAddress& address, std::ostream* out) { *out << address.typed; }

class JoinListAccepts : public JoinList, public ::testing::WithParamInterface<AcceptedAddress> {};

TEST_P(JoinListAccepts, OpensTheSignUpPageWithTheAddressAndEnds) {
    enterAddress(GetParam().typed);
    pressKey(VK_RETURN);
    EXPECT_EQ(recorder_.waitForUrls(), std::vector<std::string>{signUpPage(GetParam().sent)});
    EXPECT_EQ(program_->waitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    UsualForm, JoinListAccepts,
    ::testing::Values(AcceptedAddress{"a@b.c", "a@b.c"},  // the shortest
                      AcceptedAddress{"jane.doe@example.com", "jane.doe@example.com"},
                      AcceptedAddress{"j.r.r.tolkien@example.com", "j.r.r.tolkien@example.com"},
                      AcceptedAddress{"jane.doe+news@example.com", "jane.doe%2Bnews@example.com"},
                      AcceptedAddress{"a@mail.example.co.uk", "a@mail.example.co.uk"}));

TEST_F(JoinList, AddressWithABlankIsSentEncoded) {
    enterAddress("alice smith@example.com");
    clickOn(button("&Subscribe"));
    EXPECT_EQ(recorder_.waitForUrls(),
              std::vector<std::string>{signUpPage("alice%20smith@example.com")});
    EXPECT_EQ(program_->waitForExit(), 0u);
}

TEST_F(JoinList, EscapeAsksNoReturnsToTheWindowYesEnds) {
    enterAddress("alice@example");
    pressKey(VK_ESCAPE);
    const SeenBox question = answerMessageBoxOf(program_->id(), IDNO);
    EXPECT_EQ(question.window.text, "Confirm");
    EXPECT_EQ(question.texts, std::vector<std::string>{kCancelQuestion});
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"&Yes", "&No"}));
    EXPECT_TRUE(backInTheBoxWith("alice@example", whole("alice@example")));

    // Still there: the Cancel button asks again.
    clickOn(button("&Cancel"));
    EXPECT_EQ(answerMessageBoxOf(program_->id(), IDYES).texts,
              std::vector<std::string>{kCancelQuestion});
    expectEndedWithoutUrl();
}

TEST_F(JoinList, CloseButtonEndsWithoutAsking) {
    PostMessageA(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
    expectEndedWithoutUrl();
}

TEST_F(JoinList, AltF4EndsWithoutAsking) {
    pressKeys({VK_MENU, VK_F4});
    expectEndedWithoutUrl();
}

TEST_F(JoinList, TheBoxTakesSixtyCharacters) {
    clickOn(edit_);
    ASSERT_TRUE(waitUntil([&] { return text().empty(); }));
    const std::string typed = std::string(30, 'a') + std::string(30, 'b') + "c";
    typeText(typed);
    // The warning comes after every key before it was handled.
    pressKey(VK_RETURN);
    EXPECT_EQ(answerMessageBoxOf(program_->id(), IDOK).texts,
              std::vector<std::string>{kAddressRefused});
    EXPECT_EQ(text(), typed.substr(0, 60));
}

TEST_F(JoinList, KeysMoveTheFocusPressTheButtonsAndTheFocusComesBackAfterAMessage) {
    const auto control = [&](const std::string& name) {
        return name == "box" ? edit_ : button(name.c_str());
    };
    const struct Step {
        std::vector<WORD> chord;
        const char* message;  // the message box it brings, answered with `answer`
        int answer;
        const char* focus;  // where the focus is then
    } steps[] = {
        {{VK_TAB}, nullptr, 0, "&Subscribe"},
        {{VK_TAB}, nullptr, 0, "&Cancel"},
        {{VK_TAB}, nullptr, 0, "box"},
        {{VK_SHIFT, VK_TAB}, nullptr, 0, "&Cancel"},
        // Enter presses the focused button; after the question the focus is back on it.
        {{VK_RETURN}, kCancelQuestion, IDNO, "&Cancel"},
        {{VK_SHIFT, VK_TAB}, nullptr, 0, "&Subscribe"},
        {{VK_ESCAPE}, kCancelQuestion, IDNO, "&Subscribe"},
        // A mnemonic presses its button as a click does: the focus goes to it.
        {{VK_MENU, 'C'}, kCancelQuestion, IDNO, "&Cancel"},
        {{VK_SHIFT, VK_TAB}, nullptr, 0, "&Subscribe"},
        // Subscribe with the placeholder sends the focus to the emptied box.
        {{VK_SPACE}, kAskForAddress, IDOK, "box"},
        {{VK_MENU, 'S'}, kAddressRefused, IDOK, "box"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.focus);
        pressKeys(step.chord);
        if (step.message) {
            EXPECT_EQ(answerMessageBoxOf(program_->id(), step.answer).texts,
                      std::vector<std::string>{step.message});
        }
        EXPECT_TRUE(waitUntil([&] { return inFront() && focused() == control(step.focus); }))
            << describe(focused()).text;
    }
    EXPECT_EQ(text(), "");
    pressKeys({VK_MENU, 'C'});
    answerMessageBoxOf(program_->id(), IDYES);
    expectEndedWithoutUrl();
}

TEST_F(JoinList, BackFromAnotherProgramTheFocusIsWhereItWas) {
    pressKeys({VK_SHIFT, VK_TAB});
    ASSERT_TRUE(waitUntil([&] { return focused() == button("&Cancel"); }));
    {
        Process other = Process::start(programFolder() + "joinlist.exe", {});
        HWND otherWindow = waitForWindowOf(other.id(), "Tfrm");
        ASSERT_NE(otherWindow, nullptr);
        ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == otherWindow; }));
        PostMessageA(otherWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_TRUE(other.waitForExit());
    }
    SetForegroundWindow(window_);
    EXPECT_TRUE(waitUntil([&] { return focused() == button("&Cancel"); }))
        << describe(focused()).text;
}

}  // namespace
