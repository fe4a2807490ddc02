#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "saver/app/ProcessState.h"
#include "toolkit/win32/CrashContainment.h"
#include "toolkit/win32/ErrorRoute.h"
#include "toolkit/win32/Form.h"

// What the saver window does with a failure nobody expected, so that it
// never stays on the screen, topmost and without a cursor, over an error
// box or a crashed program.
//
// An error escaping one of its handlers (a timer tick, an input, a music
// notification): the window closes as it always does (capture released,
// music stopped, files removed, cursor shown); then the real saver ends at
// once, while a test run from the setup dialog reports the error in the
// standard error box over the dialog, which stays.
//
// A fault of the processor or any error the process cannot survive, in
// either mode: the music is stopped (stopMusic, which must allocate nothing),
// the saver's files are removed, the cursor is shown and the process ends
// (the crash containment).
class SaverContainment {
public:
    SaverContainment(win::Form& window, const ProcessState& process,
                     std::function<void()> stopMusic);

private:
    void unexpectedError(const std::exception& error);
    void afterCrash() const;

    win::Form& window_;
    const ProcessState& process_;
    std::function<void()> stopMusic_;
    // Made in advance: after a crash nothing is built that need not be.
    const std::vector<std::string> mediaFiles_;
    bool closing_ = false;
    win::ErrorRoute errorRoute_;
    win::crash::CleanupAction crashCleanup_;
};
