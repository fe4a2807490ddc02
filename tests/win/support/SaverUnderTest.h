#pragma once

#include <string>
#include <vector>

#include "tests/win/support/Process.h"
#include "tests/win/support/RegistryProbe.h"
#include "tests/win/support/WindowProbe.h"

namespace bench {

inline constexpr char kProductKey[] = "Software\\Quorvane\\Ostrelle - QV";
inline constexpr char kSaverClass[] = "TScrn";
inline constexpr char kSetupClass[] = "TSetup";
inline constexpr char kOwnerClass[] = "TApplication";

// qv.scr (or a test build of it) beside the test programs.
inline std::string saverProgram(const std::string& name = "qv.scr") {
    return programFolder() + name;
}

inline Process startSaver(const std::vector<std::string>& arguments,
                          const std::string& program = "qv.scr") {
    return Process::start(saverProgram(program), arguments);
}

// The saver's window once it is the foreground window, where keys reach
// it; null if it never came to be.
inline HWND waitForSaverInFront(const Process& saver) {
    const HWND window = waitForWindowOf(saver.id(), kSaverClass);
    return window && waitForForeground(window) ? window : nullptr;
}

inline RegistryProbe productKey() { return RegistryProbe(kProductKey); }

}  // namespace bench
