#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "tests/win/support/RegistryProbe.h"
#include "tests/win/support/SaverRun.h"

namespace bench {

// A complete stored key for the setup dialog: every value it reads, with
// these changed.
std::map<std::string, StoredValue> completeSettings(
    const std::map<std::string, StoredValue>& changes = {});

// Whether the run (qv.scr /c) came to show its dialog filled and idle: the
// caption comes halfway through the activation, so its end is waited for.
bool setupDialogReady(SaverRun& run);

// The dialog's tabs, and the page of each tab (from 0).
HWND setupTabs(HWND dialog);
HWND setupSheet(HWND dialog, int page);
// A real click on the page's tab; true once the page shows.
bool showSetupPage(HWND dialog, int page);

}  // namespace bench
