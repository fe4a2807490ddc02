#include "tests/win/support/SetupDialog.h"

// Needs windows.h first.
#include <commctrl.h>

#include "tests/win/support/DialogProbe.h"
#include "tests/win/support/RemoteControls.h"
#include "tests/win/support/Wait.h"
#include "tests/win/support/WindowProbe.h"

namespace bench {

std::map<std::string, StoredValue> completeSettings(
    const std::map<std::string, StoredValue>& changes) {
    std::map<std::string, StoredValue> values = {
        {"RandomImagePosition", StoredValue::dword(0)},
        {"StretchImagesToFit", StoredValue::dword(1)},
        {"WaitBetweenFrames", StoredValue::dword(9)},
        {"PlayMusic", StoredValue::dword(0)},
        {"MusicDir", StoredValue::text("c:\\no such music")},
        {"ShowFlag", StoredValue::dword(1)},
        {"TransEffects", StoredValue::text(std::string(30, '1'))},
        {"ShowPictures", StoredValue::text(std::string(20, '1'))},
    };
    for (const auto& [name, value] : changes) values[name] = value;
    return values;
}

bool setupDialogReady(SaverRun& run) {
    HWND dialog = run.window();
    if (!dialog || !waitUntil([&] { return describe(dialog).text == "Ostrelle Setup"; }))
        return false;
    WaitForInputIdle(run.process().handle(), kPatience.count());
    return true;
}

HWND setupTabs(HWND dialog) { return FindWindowExA(dialog, nullptr, WC_TABCONTROLA, nullptr); }

HWND setupSheet(HWND dialog, int page) { return childrenOf(setupTabs(dialog)).at(page).handle; }

bool showSetupPage(HWND dialog, int page) {
    const RECT tab = tabRectangle(setupTabs(dialog), page);
    clickAt(setupTabs(dialog), (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    return waitUntil([&] { return IsWindowVisible(setupSheet(dialog, page)) != FALSE; });
}

}  // namespace bench
