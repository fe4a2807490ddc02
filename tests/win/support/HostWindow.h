#pragma once

#include <windows.h>

#include "toolkit/win32/Handles.h"

namespace bench {

// A plain window of the test that another program draws into, as the
// Display control panel's preview monitor is; it never paints over them.
class HostWindow {
public:
    HostWindow(int width, int height, bool visible);

    HWND handle() const { return window_.get(); }
    void show() const { ShowWindow(handle(), SW_SHOWNOACTIVATE); }
    void hide() const { ShowWindow(handle(), SW_HIDE); }
    void destroy() { window_.reset(); }

private:
    win::UniqueWindow window_;
};

}  // namespace bench
