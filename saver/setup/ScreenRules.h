#pragma once

#include <functional>
#include <string>

#include "saver/settings/Settings.h"
#include "saver/setup/OptionBox.h"

// The Screen page: its three option boxes write straight into the settings
// record, keep stretching and random placement from being chosen together,
// and redraw the preview monitor after every change.
class ScreenRules {
public:
    struct Boxes {
        OptionBox& stretch;
        OptionBox& random;
        OptionBox& flag;
    };

    ScreenRules(Settings& settings, Boxes boxes, std::function<void()> redrawMonitor);

    // Shows the record in the boxes; every box whose state changes runs its
    // click handler.
    void fill();
    // Small screens: both placement boxes disabled; the text for the warning
    // label (empty on a normal screen).
    std::string applyLowResolution(bool smallScreen);

    void chkStretchImagesToFitClick();
    void chkRandomImagePositionClick();
    void chkShowFlagClick();

private:
    Settings& settings_;
    Boxes boxes_;
    std::function<void()> redrawMonitor_;
};
