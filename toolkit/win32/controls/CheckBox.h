#pragma once

#include <functional>
#include <string>

#include "toolkit/win32/controls/Control.h"

namespace win {

// A check box with an optional caption, over its parent's colour. Without a
// caption its focus rectangle goes round the box.
// A mouse click or space toggles it and runs onClick; setChecked runs onClick
// only when the state changes. onMouseUp runs whenever a mouse button is
// released on it, after a left click has toggled it (a right click toggles
// nothing). A box without onClick simply runs nothing on a change.
class CheckBox : public Control {
public:
    CheckBox(HWND parent, const Bounds& bounds, const std::string& caption = "");

    std::function<void()> onClick;
    std::function<void(MouseButton button)> onMouseUp;

    bool checked() const;
    void setChecked(bool checked);

    void setCaption(const std::string& caption) { setWindowText(caption); }
    std::string caption() const { return windowText(); }

    AccessibleFacts accessibleFacts(long child) const override;

protected:
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool handleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void drawFocusAroundBox() const;
};

}  // namespace win
