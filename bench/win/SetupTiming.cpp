// How quickly the setup dialog reacts, measured from outside under Wine (run
// by hand: scripts/winebench run -- scripts/wine-exec build/windows64/bin/setup_timing.exe):
// the time from starting qv.scr /c until the dialog shows filled and idle,
// and the time from a click on a tab until its page shows and the dialog is
// idle again. Prints the figures; asserts nothing.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <chrono>
#include <cstdio>

#include "tests/win/support/DialogProbe.h"
#include "tests/win/support/RemoteControls.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/Wait.h"

using namespace bench;
using Clock = std::chrono::steady_clock;

namespace {

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main() {
    constexpr int kRuns = 5;
    for (int run = 1; run <= kRuns; ++run) {
        const Clock::time_point start = Clock::now();
        Process setup = startSaver({"/c"});
        HWND dialog = waitForWindowOf(setup.id(), kSetupClass);
        if (!dialog || !waitUntil([&] { return describe(dialog).text == "Ostrelle Setup"; })) {
            std::printf("the dialog did not show\n");
            return 1;
        }
        WaitForInputIdle(setup.handle(), kPatience.count());
        std::printf("run %d: start to filled dialog %.0f ms; pages:", run, millisecondsSince(start));

        HWND tabs = FindWindowExA(dialog, nullptr, WC_TABCONTROLA, nullptr);
        const auto sheets = childrenOf(tabs);
        for (int page : {1, 2, 3, 4, 5, 0}) {
            const RECT tab = tabRectangle(tabs, page);
            const Clock::time_point switched = Clock::now();
            clickAt(tabs, (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
            waitUntil([&] { return IsWindowVisible(sheets.at(page).handle) != FALSE; },
                      kPatience);
            WaitForInputIdle(setup.handle(), kPatience.count());
            std::printf(" %.0f", millisecondsSince(switched));
        }
        std::printf(" ms\n");
        PostMessageA(dialog, WM_CLOSE, 0, 0);
        setup.waitForExit();
    }
    return 0;
}
