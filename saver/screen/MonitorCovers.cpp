#include "saver/screen/MonitorCovers.h"

#include <windowsx.h>

#include "saver/screen/MonitorLayout.h"
#include "toolkit/win32/Application.h"

namespace {

constexpr char kCoverClass[] = "TScrnCover";

BOOL CALLBACK addMonitor(HMONITOR handle, HDC, LPRECT, LPARAM list) {
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(handle, &info)) {
        const RECT& r = info.rcMonitor;
        reinterpret_cast<std::vector<Monitor>*>(list)->push_back(
            {{r.left, r.top, r.right, r.bottom}, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    }
    return TRUE;
}

std::vector<Monitor> desktopMonitors() {
    std::vector<Monitor> monitors;
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

bool isMouseMessage(UINT message) {
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEWHEEL;
}

// A cover's own messages: the mouse goes on to the saver window, in its
// client coordinates; nothing activates the cover, so the keyboard stays with
// the saver.
bool handleCoverMessage(HWND cover, HWND saverWindow, UINT message, WPARAM wParam, LPARAM lParam,
                        LRESULT& result) {
    if (message == WM_MOUSEACTIVATE) {
        result = MA_NOACTIVATE;
        return true;
    }
    if (message == WM_ERASEBKGND) {
        RECT client;
        GetClientRect(cover, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client,
                 static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        result = 1;
        return true;
    }
    if (!isMouseMessage(message)) return false;
    POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    MapWindowPoints(cover, saverWindow, &point, 1);
    // Posted: the saver may end on it, and take its covers along.
    PostMessageA(saverWindow, message, wParam, MAKELPARAM(point.x, point.y));
    result = 0;
    return true;
}

}  // namespace

void MonitorCovers::cover(HWND saverWindow) {
    remove();
    for (const gfx::Rect& area : areasToCover(desktopMonitors())) {
        // The handler learns the cover's handle once the window exists.
        auto self = std::make_shared<HWND>(nullptr);
        auto cover = std::make_unique<win::CallbackWindow>(
            kCoverClass, WS_POPUP, win::Application::instance().handle(),
            [self, saverWindow](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
                return *self &&
                       handleCoverMessage(*self, saverWindow, message, wParam, lParam, result);
            });
        *self = cover->handle();
        SetWindowPos(*self, HWND_TOPMOST, area.left, area.top, area.width(), area.height(),
                     SWP_NOACTIVATE | SWP_SHOWWINDOW);
        covers_.push_back(std::move(cover));
    }
}
