#pragma once

#include <functional>
#include <string>

#include "toolkit/win32/controls/Control.h"

namespace win {

// A push button. onClick runs on a mouse click, on space while it has the
// focus, on Enter when it is the form's default button (or has the focus), on
// Esc when it is the form's cancel button, and on click() from code. A
// disabled button does nothing.
class Button : public Control {
public:
    Button(HWND parent, const Bounds& bounds, const std::string& caption);
    ~Button() override;

    std::function<void()> onClick;

    // Presses the button: runs onClick when the button is enabled.
    void click();

    // The form's default button: Enter presses it, and it is drawn as such.
    void setDefault(bool isDefault);
    bool isDefault() const;
    // The form's cancel button: Esc presses it.
    void setCancel(bool isCancel);
    bool isCancel() const;

    void setCaption(const std::string& caption) { setWindowText(caption); }
    std::string caption() const { return windowText(); }

    AccessibleFacts accessibleFacts(long child) const override;

protected:
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool handleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void drawAsDefault(bool asDefault);
};

}  // namespace win
