#include "toolkit/win32/controls/Button.h"

#include "toolkit/win32/Form.h"

namespace win {

namespace {

Form* formOf(HWND control) { return Form::fromHandle(GetAncestor(control, GA_ROOT)); }

}  // namespace

Button::Button(HWND parent, const Bounds& bounds, const std::string& caption)
    : Control(parent, bounds, "BUTTON", caption, BS_PUSHBUTTON | WS_TABSTOP) {}

Button::~Button() {
    if (!handle()) return;
    if (Form* form = formOf(handle())) {
        if (form->defaultButton() == handle()) form->setDefaultButton(nullptr);
        if (form->cancelButton() == handle()) form->setCancelButton(nullptr);
    }
}

void Button::click() {
    if (enabled() && onClick) onClick();
}

void Button::setDefault(bool isDefault) {
    Form* form = formOf(handle());
    if (!form) return;
    if (isDefault) {
        if (HWND previous = form->defaultButton(); previous && previous != handle())
            SendMessageA(previous, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        form->setDefaultButton(handle());
    } else if (form->defaultButton() == handle()) {
        form->setDefaultButton(nullptr);
    }
    drawAsDefault(isDefault);
}

bool Button::isDefault() const {
    const Form* form = formOf(handle());
    return form && form->defaultButton() == handle();
}

void Button::setCancel(bool isCancel) {
    Form* form = formOf(handle());
    if (!form) return;
    if (isCancel)
        form->setCancelButton(handle());
    else if (form->cancelButton() == handle())
        form->setCancelButton(nullptr);
}

bool Button::isCancel() const {
    const Form* form = formOf(handle());
    return form && form->cancelButton() == handle();
}

void Button::drawAsDefault(bool asDefault) {
    SendMessageA(handle(), BM_SETSTYLE, asDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

bool Button::handleMessage(UINT message, WPARAM, LPARAM, LRESULT&) {
    // As in a dialog: the focused push button is the one Enter presses, and
    // it is drawn so; the default button takes the role back afterwards.
    const Form* form = formOf(handle());
    HWND defaultButton = form ? form->defaultButton() : nullptr;
    switch (message) {
        case WM_SETFOCUS:
            if (defaultButton && defaultButton != handle())
                SendMessageA(defaultButton, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
            drawAsDefault(true);
            return false;
        case WM_KILLFOCUS:
            if (defaultButton != handle()) {
                drawAsDefault(false);
                if (defaultButton) SendMessageA(defaultButton, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
            }
            return false;
        default: return false;
    }
}

bool Button::handleNotification(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
    click();
    result = 0;
    return true;
}

AccessibleFacts Button::accessibleFacts(long child) const {
    AccessibleFacts facts = Control::accessibleFacts(child);
    if (!facts.name) facts.name = accessibleCaption(caption());
    facts.role = ROLE_SYSTEM_PUSHBUTTON;
    facts.state = accessibleBaseState() | (isDefault() ? STATE_SYSTEM_DEFAULT : 0);
    return facts;
}

}  // namespace win
