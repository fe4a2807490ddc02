#pragma once

#include <functional>

#include "toolkit/win32/CallbackWindow.h"

namespace win {

// A window timer on the GUI thread. onTimer runs at every tick while the
// timer is enabled with a non-zero interval; an error escaping it goes where
// Application::guarded sends it (the standard error box, unless an
// ErrorRoute takes it) and the timer goes on.
class Timer {
public:
    // As a timer newly placed on a form: enabled, every second.
    Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> onTimer;

    unsigned interval() const { return interval_; }
    // A new interval starts the count again; 0 stops the ticks.
    void setInterval(unsigned milliseconds);

    bool enabled() const { return enabled_; }
    // Enabling starts the count from the beginning.
    void setEnabled(bool enabled);

private:
    void restart();
    bool handleMessage(UINT message, WPARAM wParam);

    unsigned interval_ = 1000;
    bool enabled_ = true;
    // Its destruction kills the timer.
    CallbackWindow window_;
};

}  // namespace win
