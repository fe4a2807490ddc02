#pragma once

#include <functional>
#include <string>

#include "toolkit/win32/controls/Control.h"

namespace win {

// A one-line edit box.
class Edit : public Control {
public:
    Edit(HWND parent, const Bounds& bounds, const std::string& text = "");

    // The left mouse button went down in the box, before the box handles it.
    std::function<void()> onMouseDown;
    // The box received the focus; byLeftClick when a left click gave it.
    std::function<void(bool byLeftClick)> onEnter;

    std::string text() const { return windowText(); }
    void setText(const std::string& text) { setWindowText(text); }

    // Typing and pasting beyond this many characters is refused.
    void setMaxLength(int length);
    int maxLength() const;

    void selectAll();

    AccessibleFacts accessibleFacts(long child) const override;

protected:
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    bool clicking_ = false;
};

}  // namespace win
