// The saver window's containment in a test run from the setup dialog: an
// error nobody expected closes the saver window first, then the error box
// reports it, over the dialog, and the program goes on. (The real saver
// ends instead: the end-to-end crash tests see that.)

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "saver/screen/SaverContainment.h"
#include "tests/win/support/Wait.h"
#include "tests/win/support/WindowProbe.h"
#include "toolkit/win32/Application.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/Timer.h"

namespace {

class StandInSaver : public win::Form {
public:
    int closings = 0;

protected:
    CreateParams createParams() const override {
        CreateParams params;
        params.className = "TStandInSaver";
        params.style = WS_POPUP;
        params.width = params.height = 50;
        return params;
    }
    void FormClose() override { ++closings; }
};

struct SeenBox {
    bool saverStillThere = true;
    std::vector<std::string> texts;
};

// Presses OK on the next box of this process, noting whether the saver
// window was still there when it came.
std::future<SeenBox> dismissNextBox(HWND saver) {
    return std::async(std::launch::async, [saver] {
        HWND box = nullptr;
        bench::waitUntil([&] {
            return (box = bench::findWindowOf(GetCurrentProcessId(), "#32770")) != nullptr;
        });
        SeenBox seen;
        if (box) {
            seen.saverStillThere = IsWindow(saver);
            seen.texts = bench::staticTextsOf(box);
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
        return seen;
    });
}

TEST(SaverContainment, InATestRunAnErrorClosesTheSaverWindowThenReportsIt) {
    ProcessState process;
    process.testMode = true;
    StandInSaver saver;
    saver.create();
    saver.show();
    auto box = dismissNextBox(saver.handle());
    {
        SaverContainment containment(saver, process, [] {});
        win::Timer timer;
        timer.setInterval(10);
        timer.onTimer = [&] {
            timer.setEnabled(false);
            throw std::runtime_error("tick failed");
        };
        ASSERT_TRUE(bench::waitUntil(
            [&] { return box.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    }
    const SeenBox seen = box.get();
    EXPECT_FALSE(seen.saverStillThere);
    EXPECT_EQ(seen.texts, (std::vector<std::string>{"tick failed"}));
    EXPECT_FALSE(saver.exists());
    EXPECT_EQ(saver.closings, 1);
}

}  // namespace
