#include "toolkit/win32/controls/Container.h"

namespace win {

Container::Container(HWND parent, const Bounds& bounds, const char* className)
    : Control(parent, bounds, ownWindowClass(className), "", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT) {
}

bool Container::handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (reflectNotification(handle(), message, wParam, lParam, result)) return true;
    if (message != WM_ERASEBKGND) return false;
    paintBackground(reinterpret_cast<HDC>(wParam));
    result = 1;
    return true;
}

}  // namespace win
