#include "saver/app/PreviewHost.h"

#include "toolkit/win32/Application.h"
#include "toolkit/win32/Handles.h"

namespace {

// What the host's events cannot tell is seen this late at most: a parent in
// another process shown, a style set directly, the host's process killed,
// and under Wine everything (Wine 8 reports no window shown or destroyed).
// A wake this rare costs nothing.
constexpr DWORD kRecheckMilliseconds = 1000;

DWORD processOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

// The event only wakes the wait, which then looks at the host itself.
void CALLBACK hostProcessChanged(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {}

}  // namespace

bool refusedPreviewHost(HWND host) {
    const HWND shell = GetShellWindow();
    if (host == GetDesktopWindow() || (shell && (host == shell || IsChild(shell, host))))
        return true;
    return processOf(host) == GetCurrentProcessId();
}

bool waitUntilHostShows(HWND host) {
    const DWORD owner = processOf(host);
    if (owner == 0) return false;  // a handle of no window
    win::Application& app = win::Application::instance();
    // Any window of the host's process that shows or goes wakes the wait:
    // the host shows with its parent, which may belong to another thread.
    // Set before the first look, so nothing happens unheard in between.
    const win::UniqueWinEventHook hook(SetWinEventHook(EVENT_OBJECT_DESTROY, EVENT_OBJECT_SHOW,
                                                       nullptr, hostProcessChanged, owner, 0,
                                                       WINEVENT_OUTOFCONTEXT));
    for (;;) {
        app.processMessages();
        if (IsWindowVisible(host)) return true;
        if (!IsWindow(host) || app.terminated()) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kRecheckMilliseconds, QS_ALLINPUT);
    }
}
