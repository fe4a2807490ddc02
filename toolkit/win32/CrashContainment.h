#pragma once

#include <windows.h>

#include <functional>

namespace win::crash {

// The exit code of a process that the containment ended.
inline constexpr UINT kExitCode = 70;

// The last resort for a failure nothing else can handle: an access violation
// or another fault of the processor in the program's own code, any
// structured exception no handler took, or a C++ error with nowhere left to
// go (std::terminate). The process ends at once and silently, after the
// clean-up actions registered below: no crash dialog, no window left on the
// screen. Installed once, at start-up.
//
// Faults in the program's own code are caught before any handler of the
// system sees them: on 64-bit Windows (and for 32-bit programs on it), an
// exception that leaves a window procedure called back from the kernel (a
// sent message, such as those of SetWindowPos or of the first activation) is
// swallowed, and the program would go on in whatever state the fault left.
// Where the system offers it, that swallowing is switched off as well, so a
// fault inside a system library reaches the last handler too.
void installContainment();

// Runs the clean-up actions, newest first, and ends the process with
// kExitCode. For errors caught elsewhere that leave nothing to go on with.
[[noreturn]] void endProcess();

// A clean-up action for the life of the object. It runs in a process that
// has just failed: it should touch as little as it can (no memory it need
// not allocate, nothing that waits on another thread).
class CleanupAction {
public:
    explicit CleanupAction(std::function<void()> action);
    ~CleanupAction();
    CleanupAction(const CleanupAction&) = delete;
    CleanupAction& operator=(const CleanupAction&) = delete;

private:
    friend void endProcess();
    std::function<void()> action_;
    CleanupAction* older_;
};

}  // namespace win::crash
