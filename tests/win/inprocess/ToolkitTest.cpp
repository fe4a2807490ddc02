#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/win/support/ErrorBox.h"
#include "tests/win/support/HostWindow.h"
#include "tests/win/support/Wait.h"
#include "tests/win/support/WindowProbe.h"
#include "toolkit/win32/Application.h"
#include "toolkit/win32/ErrorRoute.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/Timer.h"

namespace {

// Records what the form base class calls, and can fail on demand.
class ProbeForm : public win::Form {
public:
    std::vector<std::string> events;
    bool failOnActivate = false;

protected:
    CreateParams createParams() const override {
        CreateParams params;
        params.className = "TProbeForm";
        params.caption = "probe";
        params.style = WS_POPUP | WS_CAPTION;
        params.left = params.top = 10;
        params.width = params.height = 100;
        return params;
    }
    void FormCreate() override { events.push_back(IsWindowVisible(handle()) ? "create shown" : "create hidden"); }
    void FormActivate() override {
        events.push_back("activate");
        if (failOnActivate) throw std::runtime_error("activation failed");
    }
    void FormClose() override { events.push_back("close"); }
};

TEST(Toolkit, FormIsCreatedHiddenThenActivatedAndClosedOnce) {
    ProbeForm form;
    form.create();
    EXPECT_FALSE(IsWindowVisible(form.handle()));
    // Owned by the application window, which keeps it off the taskbar.
    EXPECT_EQ(GetWindow(form.handle(), GW_OWNER), win::Application::instance().handle());
    form.show();
    bench::waitUntil([&] { return form.events.size() >= 2; });
    SendMessageA(form.handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(form.exists());
    form.close();  // closing a closed form does nothing
    EXPECT_EQ(form.events, (std::vector<std::string>{"create hidden", "activate", "close"}));
}

TEST(Toolkit, AnErrorEscapingAHandlerIsShownUnderTheTitleAndTheProgramGoesOn) {
    win::Application& app = win::Application::instance();
    app.setTitle("Ostrelle");
    auto box = bench::dismissNextMessageBox();
    ProbeForm form;
    form.failOnActivate = true;
    form.create();
    form.show();
    const bench::SeenBox seen = box.get();
    EXPECT_EQ(seen.window.text, "Ostrelle");
    EXPECT_EQ(seen.texts, (std::vector<std::string>{"activation failed"}));
    EXPECT_TRUE(form.exists());  // the form lives on
    form.close();
}

// While a route lives its handler takes the errors instead of the error box
// (which would block this test); nested routes give them back in turn.
TEST(Toolkit, ErrorRoutesTakeTheErrorsOfHandlersWhileTheyLive) {
    std::vector<std::string> outerSeen;
    std::vector<std::string> innerSeen;
    win::ErrorRoute outer([&](const std::exception& e) { outerSeen.push_back(e.what()); });
    {
        win::ErrorRoute inner([&](const std::exception& e) { innerSeen.push_back(e.what()); });
        ProbeForm form;
        form.failOnActivate = true;
        form.create();
        form.show();
        ASSERT_TRUE(bench::waitUntil([&] { return !innerSeen.empty(); }));
        form.close();
    }
    win::Timer timer;
    timer.setInterval(10);
    timer.onTimer = [&] {
        timer.setEnabled(false);
        throw 42;  // not even a std::exception
    };
    ASSERT_TRUE(bench::waitUntil([&] { return !outerSeen.empty(); }));
    EXPECT_EQ(innerSeen, (std::vector<std::string>{"activation failed"}));
    EXPECT_EQ(outerSeen, (std::vector<std::string>{"Unknown error"}));
}

TEST(Toolkit, FormActivatesWhenItTakesOverFromAnotherFormOnly) {
    ProbeForm form;
    form.create();
    form.show();
    ASSERT_TRUE(bench::waitUntil([&] { return form.events.size() == 2; }));

    // Another program's window (or a message box) taking the activation
    // away and giving it back is no new activation.
    bench::HostWindow other(50, 50, true);
    SetActiveWindow(other.handle());
    SetActiveWindow(form.handle());
    EXPECT_EQ(form.events.size(), 2u);

    // A form shown over it and closed again is.
    ProbeForm over;
    over.create();
    over.show();
    ASSERT_TRUE(bench::waitUntil([&] { return over.events.size() == 2; }));
    over.close();
    SetActiveWindow(form.handle());
    EXPECT_EQ(form.events, (std::vector<std::string>{"create hidden", "activate", "activate"}));
    form.close();
}

TEST(Toolkit, HidingFromTheTaskbarMakesTheOwnerAHiddenToolWindow) {
    win::Application& app = win::Application::instance();
    app.hideFromTaskbar();
    EXPECT_FALSE(IsWindowVisible(app.handle()));
    EXPECT_TRUE(GetWindowLongA(app.handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
}

}  // namespace
