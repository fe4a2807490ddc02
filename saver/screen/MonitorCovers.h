#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "toolkit/win32/CallbackWindow.h"

// Black windows over every monitor but the primary one while the saver runs,
// so no desktop or window shows there. They hand the mouse on to the saver
// window, so input on any monitor ends the saver alike.
class MonitorCovers {
public:
    // Covers the monitors that the saver window, on the primary one, leaves bare.
    void cover(HWND saverWindow);
    void remove() { covers_.clear(); }

private:
    std::vector<std::unique_ptr<win::CallbackWindow>> covers_;
};
