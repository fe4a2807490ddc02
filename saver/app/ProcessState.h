#pragma once

#include <string>

#include "saver/app/RunMode.h"
#include "saver/settings/Settings.h"
#include "saver/transitions/ProcessRandom.h"

// The values of one run of the saver that its windows share: created when
// the program starts, released when it ends.
struct ProcessState {
    std::string firstParameter;
    std::string secondParameter;
    RunMode runMode = RunMode::Saver;
    // Set while the setup dialog runs the saver window as a test.
    bool testMode = false;
    Settings settings;
    // The one random generator of the saver, reseeded as each saver window starts.
    ProcessRandom random;
};
