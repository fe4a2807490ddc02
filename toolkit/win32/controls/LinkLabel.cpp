#include "toolkit/win32/controls/LinkLabel.h"

#include "toolkit/win32/HighContrast.h"
#include "toolkit/win32/WideText.h"

namespace win {

LinkLabel::LinkLabel(HWND parent, const Bounds& bounds, const std::string& caption,
                     LabelStyle style)
    : Label(parent, bounds, caption, style) {
    // Clicks reach the parent as STN_CLICKED only with SS_NOTIFY.
    SetWindowLongA(handle(), GWL_STYLE, GetWindowLongA(handle(), GWL_STYLE) | SS_NOTIFY);
    formFontChanged(reinterpret_cast<HFONT>(SendMessageA(handle(), WM_GETFONT, 0, 0)));
}

void LinkLabel::formFontChanged(HFONT font) {
    LOGFONTA description = {};
    if (!font) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    GetObjectA(font, sizeof description, &description);
    description.lfUnderline = TRUE;
    Font underlined(description);
    // The window lets go of the old font before it is deleted.
    SendMessageA(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(underlined.handle()), TRUE);
    underlined_ = std::move(underlined);
}

bool LinkLabel::handleMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_SETCURSOR) return false;
    // IDC_HAND is missing before Windows 2000: the arrow stands in.
    HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
    SetCursor(hand ? hand : LoadCursor(nullptr, IDC_ARROW));
    result = TRUE;
    return true;
}

bool LinkLabel::handleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_COMMAND && HIWORD(wParam) == STN_CLICKED) {
        if (onClick) onClick();
        result = 0;
        return true;
    }
    return Label::handleNotification(message, wParam, lParam, result);
}

COLORREF LinkLabel::textColor() const {
    return highContrastOn() ? GetSysColor(COLOR_HOTLIGHT) : kLinkColor;
}

AccessibleFacts LinkLabel::accessibleFacts(long child) const {
    AccessibleFacts facts = Label::accessibleFacts(child);
    facts.role = ROLE_SYSTEM_LINK;
    facts.state = accessibleBaseState() | STATE_SYSTEM_LINKED | STATE_SYSTEM_FOCUSABLE;
    facts.value = wideFromAnsi(address_);
    return facts;
}

}  // namespace win
