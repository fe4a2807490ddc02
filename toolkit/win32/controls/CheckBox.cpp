#include "toolkit/win32/controls/CheckBox.h"

namespace win {

CheckBox::CheckBox(HWND parent, const Bounds& bounds, const std::string& caption)
    : Control(parent, bounds, "BUTTON", caption, BS_AUTOCHECKBOX | WS_TABSTOP) {}

bool CheckBox::checked() const { return SendMessageA(handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::setChecked(bool checked) {
    if (checked == this->checked()) return;
    SendMessageA(handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (onClick) onClick();
}

bool CheckBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    MouseButton button;
    switch (message) {
        case WM_LBUTTONUP: button = MouseButton::Left; break;
        case WM_RBUTTONUP: button = MouseButton::Right; break;
        case WM_MBUTTONUP: button = MouseButton::Middle; break;
        default: return false;
    }
    // The box toggles (and runs onClick) in its own handling of the release.
    result = callDefault(message, wParam, lParam);
    if (onMouseUp) onMouseUp(button);
    return true;
}

bool CheckBox::handleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) != BN_CLICKED) return false;
            if (onClick) onClick();
            result = 0;
            return true;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            const auto dc = reinterpret_cast<HDC>(wParam);
            paintParentBackground(reinterpret_cast<HWND>(lParam), dc);
            SetBkMode(dc, TRANSPARENT);
            result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
            return true;
        }
        default: return false;
    }
}

}  // namespace win
