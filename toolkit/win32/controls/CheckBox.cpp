#include "toolkit/win32/controls/CheckBox.h"

#include <algorithm>

#include "toolkit/win32/HighContrast.h"

namespace win {

namespace {

constexpr int kFocusMargin = 2;

}  // namespace

CheckBox::CheckBox(HWND parent, const Bounds& bounds, const std::string& caption)
    : Control(parent, bounds, "BUTTON", caption, BS_AUTOCHECKBOX | WS_TABSTOP) {}

bool CheckBox::checked() const { return SendMessageA(handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::setChecked(bool checked) {
    if (checked == this->checked()) return;
    SendMessageA(handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    notifyAccessible(EVENT_OBJECT_STATECHANGE, handle(), CHILDID_SELF);
    if (onClick) onClick();
}

AccessibleFacts CheckBox::accessibleFacts(long child) const {
    AccessibleFacts facts = Control::accessibleFacts(child);
    if (!facts.name) facts.name = accessibleCaption(caption());
    facts.role = ROLE_SYSTEM_CHECKBUTTON;
    facts.state = accessibleBaseState() | (checked() ? STATE_SYSTEM_CHECKED : 0);
    return facts;
}

void CheckBox::drawFocusAroundBox() const {
    // Without a caption the system draws no focus rectangle: the box gets one.
    if (!focused() || GetWindowTextLengthA(handle()) > 0) return;
    if ((SendMessageA(handle(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) && !highContrastOn())
        return;
    RECT client = {};
    GetClientRect(handle(), &client);
    const int box = GetSystemMetrics(SM_CYMENUCHECK);
    const int top = (client.bottom - box) / 2 - kFocusMargin;
    RECT around = {0, std::max<LONG>(0, top), std::min<LONG>(client.right, box + 2 * kFocusMargin),
                   std::min<LONG>(client.bottom, top + box + 2 * kFocusMargin)};
    const WindowDc dc(handle());
    DrawFocusRect(dc.get(), &around);
}

bool CheckBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    MouseButton button;
    switch (message) {
        case WM_PAINT:
            // Whole, or the rectangle drawn over a part left as it was
            // would wipe out the one already there.
            InvalidateRect(handle(), nullptr, FALSE);
            result = callDefault(message, wParam, lParam);
            drawFocusAroundBox();
            return true;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_UPDATEUISTATE:
            result = callDefault(message, wParam, lParam);
            InvalidateRect(handle(), nullptr, TRUE);
            return true;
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
            notifyAccessible(EVENT_OBJECT_STATECHANGE, handle(), CHILDID_SELF);
            if (onClick) onClick();
            result = 0;
            return true;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            const auto dc = reinterpret_cast<HDC>(wParam);
            paintParentBackground(reinterpret_cast<HWND>(lParam), dc);
            SetBkMode(dc, TRANSPARENT);
            // The button draws its caption in the colour set here: the
            // scheme's, as the labels' (black would vanish on a dark scheme).
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
            return true;
        }
        default: return false;
    }
}

}  // namespace win
