#pragma once

#include <functional>

#include "toolkit/win32/controls/Control.h"

namespace win {

// A number in a box with up and down arrows inside its right edge, from
// minimum to maximum. The text cannot be typed; the arrows and the Up and
// Down keys change the value by one. onChange runs whenever the value shown
// changes, from code too.
class SpinEdit : public Control {
public:
    SpinEdit(HWND parent, const Bounds& bounds, int minimum, int maximum, int value);

    std::function<void()> onChange;

    int value() const { return value_; }
    // Brought into the range first.
    void setValue(int value);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    // The arrows' window, a child of the box.
    HWND arrowsHandle() const { return arrows_; }

    void setEnabled(bool enabled) override;

    AccessibleFacts accessibleFacts(long child) const override;

protected:
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool handleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void placeArrows();
    void show(int value);

    int minimum_;
    int maximum_;
    int value_;
    // A child of the box, destroyed with it.
    HWND arrows_ = nullptr;
};

}  // namespace win
