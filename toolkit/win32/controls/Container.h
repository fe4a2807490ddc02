#pragma once

#include "toolkit/win32/controls/Control.h"

namespace win {

// A control that holds others (a panel, a tab sheet): it hands their
// notifications back to them, and paints its background, for itself and
// for the children that look through to it.
class Container : public Control {
protected:
    Container(HWND parent, const Bounds& bounds, const char* className);

    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Fills the area dc clips to.
    virtual void paintBackground(HDC dc) const = 0;
};

}  // namespace win
