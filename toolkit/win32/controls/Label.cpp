#include "toolkit/win32/controls/Label.h"

#include "toolkit/win32/WideText.h"

namespace win {

namespace {

DWORD staticStyle(const LabelStyle& style) {
    // Texts are shown as written: an ampersand is no mnemonic.
    DWORD s = SS_NOPREFIX;
    if (style.alignment == Alignment::Center)
        s |= SS_CENTER;
    else
        s |= style.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
    return s;
}

}  // namespace

Label::Label(HWND parent, const Bounds& bounds, const std::string& caption, LabelStyle style)
    : Control(parent, bounds, "STATIC", caption, staticStyle(style)) {}

void Label::setCaption(const std::string& caption) {
    setWindowText(caption);
    // The old text goes with the parent's background painted anew.
    InvalidateRect(handle(), nullptr, TRUE);
}

void Label::setFont(Font font) {
    font_ = std::move(font);
    setOwnFont(font_->handle());
}

COLORREF Label::textColor() const { return GetSysColor(COLOR_WINDOWTEXT); }

bool Label::handleNotification(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_CTLCOLORSTATIC) return false;
    const auto dc = reinterpret_cast<HDC>(wParam);
    paintParentBackground(handle(), dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, enabled() ? textColor() : GetSysColor(COLOR_GRAYTEXT));
    result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    return true;
}

AccessibleFacts Label::accessibleFacts(long child) const {
    AccessibleFacts facts = Control::accessibleFacts(child);
    if (!facts.name) facts.name = wideFromAnsi(caption());
    facts.role = ROLE_SYSTEM_STATICTEXT;
    facts.state = accessibleBaseState() | STATE_SYSTEM_READONLY;
    return facts;
}

}  // namespace win
