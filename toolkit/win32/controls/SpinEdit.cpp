#include "toolkit/win32/controls/SpinEdit.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "toolkit/win32/Application.h"
#include "toolkit/win32/WideText.h"

namespace win {

SpinEdit::SpinEdit(HWND parent, const Bounds& bounds, int minimum, int maximum, int value)
    : Control(parent, bounds, "EDIT", "",
              ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP | WS_CLIPCHILDREN, WS_EX_CLIENTEDGE),
      minimum_(std::min(minimum, maximum)),
      maximum_(std::max(minimum, maximum)),
      value_(std::clamp(value, minimum_, maximum_)) {
    // Inside the box, as one control: its notifications come to the box.
    arrows_ = CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, handle(),
                              nullptr, Application::instance().module(), nullptr);
    if (!arrows_) throw std::runtime_error("Cannot create the arrows of a spin edit");
    SendMessageA(arrows_, UDM_SETRANGE32, minimum_, maximum_);
    placeArrows();
    show(value_);
}

void SpinEdit::setValue(int value) {
    const int clamped = std::clamp(value, minimum_, maximum_);
    if (clamped == value_) return;
    value_ = clamped;
    show(value_);
    if (onChange) onChange();
}

void SpinEdit::show(int value) {
    if (!handle()) return;  // gone with its form
    setWindowText(std::to_string(value));
    SendMessageA(arrows_, UDM_SETPOS32, 0, value);
}

void SpinEdit::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    EnableWindow(arrows_, enabled);
}

void SpinEdit::placeArrows() {
    RECT client = {};
    GetClientRect(handle(), &client);
    const int width = std::min<int>(GetSystemMetrics(SM_CXVSCROLL), client.right);
    MoveWindow(arrows_, client.right - width, 0, width, client.bottom, TRUE);
    // The text stays clear of the arrows.
    SendMessageA(handle(), EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, width));
}

bool SpinEdit::handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_KEYDOWN:
            if (wParam != VK_UP && wParam != VK_DOWN) return false;
            setValue(value_ + (wParam == VK_UP ? 1 : -1));
            result = 0;
            return true;
        case WM_VSCROLL:
            // The arrows moved their position (kept within the range).
            if (reinterpret_cast<HWND>(lParam) != arrows_ || LOWORD(wParam) != SB_THUMBPOSITION)
                return false;
            setValue(static_cast<int>(SendMessageA(arrows_, UDM_GETPOS32, 0, 0)));
            result = 0;
            return true;
        case WM_SIZE:
            result = callDefault(message, wParam, lParam);
            placeArrows();
            return true;
        default: return false;
    }
}

bool SpinEdit::handleNotification(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // A box that cannot be typed into keeps the look of one that can.
    if (message != WM_CTLCOLORSTATIC || !enabled()) return false;
    const auto dc = reinterpret_cast<HDC>(wParam);
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    return true;
}

AccessibleFacts SpinEdit::accessibleFacts(long child) const {
    AccessibleFacts facts = Control::accessibleFacts(child);
    facts.role = ROLE_SYSTEM_SPINBUTTON;
    facts.state = accessibleBaseState();
    facts.value = wideFromAnsi(std::to_string(value_));
    return facts;
}

}  // namespace win
