#pragma once

#include <map>
#include <memory>
#include <string>

#include "tests/win/support/Process.h"
#include "tests/win/support/RegistryProbe.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScratchFolder.h"

namespace bench {

// One run of the real saver (qv.scr /s, or another switch and the window it
// opens) with stored settings of the test's choosing and a temporary folder
// of its own. The settings and the folder go when the run does.
class SaverRun {
public:
    SaverRun(const std::string& name, const std::map<std::string, StoredValue>& settings,
             const std::vector<std::string>& arguments = {"/s"},
             const std::string& windowClass = kSaverClass, const std::string& program = "qv.scr");
    ~SaverRun();

    Process& process() { return *process_; }
    // Its window once it is the foreground window, where keys reach it;
    // null if it never came to be.
    HWND window() const { return window_; }
    const ScratchFolder& temp() const { return *temp_; }
    // Waits for the program to end; true when it did.
    bool ended();
    // Waits until the saver draws its first picture: its start-up is over
    // and input reaches it as it would reach a running saver.
    bool showing() const;
    // Waits until the saver has handled every input and posted message given
    // it before the call; true when it still runs then. Timers and painting
    // come after those in its queue, so the screen changing a few times
    // proves it (the waving flag or a transition must be on show).
    bool runsAfterEarlierInput();

private:
    std::unique_ptr<ScratchFolder> temp_;
    std::unique_ptr<Process> process_;
    HWND window_ = nullptr;
};

}  // namespace bench
