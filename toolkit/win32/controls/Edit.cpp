#include "toolkit/win32/controls/Edit.h"

#include "toolkit/win32/WideText.h"

namespace win {

Edit::Edit(HWND parent, const Bounds& bounds, const std::string& text)
    : Control(parent, bounds, "EDIT", text, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE) {}

void Edit::setMaxLength(int length) { SendMessageA(handle(), EM_SETLIMITTEXT, length, 0); }

int Edit::maxLength() const {
    return static_cast<int>(SendMessageA(handle(), EM_GETLIMITTEXT, 0, 0));
}

void Edit::selectAll() { SendMessageA(handle(), EM_SETSEL, 0, -1); }

bool Edit::handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_LBUTTONDOWN: {
            if (onMouseDown) onMouseDown();
            // The box takes the focus in its own handling of the press.
            clicking_ = true;
            result = callDefault(message, wParam, lParam);
            clicking_ = false;
            return true;
        }
        case WM_SETFOCUS:
            result = callDefault(message, wParam, lParam);
            if (onEnter) onEnter(clicking_);
            return true;
        default: return false;
    }
}

AccessibleFacts Edit::accessibleFacts(long child) const {
    AccessibleFacts facts = Control::accessibleFacts(child);
    facts.role = ROLE_SYSTEM_TEXT;
    facts.state = accessibleBaseState();
    facts.value = wideFromAnsi(text());
    return facts;
}

}  // namespace win
