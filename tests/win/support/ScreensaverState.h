#pragma once

#include <windows.h>

#include <string>

namespace bench {

// The system's screensaver settings that an installer changes: the entry in
// SYSTEM.INI (empty when there is none), and this session's time-out and
// active state.
struct ScreensaverState {
    std::string entry;
    UINT timeoutSeconds = 0;
    bool active = false;

    bool operator==(const ScreensaverState&) const = default;
};

// As a process started now would find them.
ScreensaverState readScreensaverState();
// For this session only, as an installer sets them.
void writeScreensaverState(const ScreensaverState& state);

// Puts back, when it goes, the state found when it was made.
class ScreensaverStateKeeper {
public:
    ScreensaverStateKeeper() : saved_(readScreensaverState()) {}
    ScreensaverStateKeeper(const ScreensaverStateKeeper&) = delete;
    ScreensaverStateKeeper& operator=(const ScreensaverStateKeeper&) = delete;
    ~ScreensaverStateKeeper() { writeScreensaverState(saved_); }

private:
    ScreensaverState saved_;
};

}  // namespace bench
