#include "tests/win/support/CrashSigns.h"

#include <windows.h>

#include <tlhelp32.h>

#include "tests/win/support/WindowProbe.h"
#include "toolkit/win32/Handles.h"

namespace bench {

namespace {

BOOL CALLBACK noteDialog(HWND window, LPARAM found) {
    const WindowInfo info = describe(window);
    if (info.visible && info.className == kMessageBoxClass) *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

}  // namespace

bool aDialogShows() {
    bool found = false;
    EnumWindows(noteDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

bool aCrashReporterRuns() {
    const win::UniqueFile snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return false;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.get(), &entry); more;
         more = Process32Next(snapshot.get(), &entry))
        if (lstrcmpiA(entry.szExeFile, "winedbg.exe") == 0) return true;
    return false;
}

}  // namespace bench
