#include "toolkit/win32/Timer.h"

namespace win {

namespace {

constexpr UINT_PTR kTimerId = 1;

}  // namespace

Timer::Timer()
    : window_("TQvTimer", [this](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
          return handleMessage(message, wParam);
      }) {
    restart();
}

void Timer::setInterval(unsigned milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    restart();
}

void Timer::restart() {
    KillTimer(window_.handle(), kTimerId);
    if (enabled_ && interval_ > 0) SetTimer(window_.handle(), kTimerId, interval_, nullptr);
}

bool Timer::handleMessage(UINT message, WPARAM wParam) {
    if (message != WM_TIMER || wParam != kTimerId) return false;
    // A tick already queued when the timer was stopped is dropped.
    if (enabled_ && interval_ > 0 && onTimer) onTimer();
    return true;
}

}  // namespace win
