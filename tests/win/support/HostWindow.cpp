#include "tests/win/support/HostWindow.h"

namespace bench {

namespace {

constexpr char kHostClass[] = "QvBenchHost";

LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            ValidateRect(window, nullptr);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

HostWindow::HostWindow(int width, int height, bool visible) {
    WNDCLASSA windowClass = {};
    if (!GetClassInfoA(GetModuleHandleA(nullptr), kHostClass, &windowClass)) {
        windowClass.lpfnWndProc = hostProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kHostClass;
        RegisterClassA(&windowClass);
    }
    window_.reset(CreateWindowExA(WS_EX_TOPMOST, kHostClass, "preview host",
                                  WS_POPUP | (visible ? WS_VISIBLE : 0), 40, 40, width, height,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
}

}  // namespace bench
