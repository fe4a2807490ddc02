#pragma once

#include <functional>
#include <string>

#include "saver/settings/Settings.h"
#include "saver/setup/OptionBox.h"
#include "saver/setup/OptionChoice.h"

// The Screen page: its three option boxes and the choice of how scaling
// fills the screen write straight into the settings record, keep stretching
// and random placement from being chosen together, and redraw the preview
// monitor after every change. The choice is open whenever the saver will
// scale: the stretch box checked and the random box not, or a small screen,
// where scaling is forced whatever the boxes say.
class ScreenRules {
public:
    struct Boxes {
        OptionBox& stretch;
        OptionBox& random;
        OptionBox& flag;
        OptionChoice& stretchMode;  // items in the order of ScaleMode
    };

    ScreenRules(Settings& settings, Boxes boxes, std::function<void()> redrawMonitor);

    // Shows the record in the boxes and the choice; every one whose state
    // changes runs its handler.
    void fill();
    // Small screens: both placement boxes disabled, the choice open; the
    // text for the warning label (empty on a normal screen).
    std::string applyLowResolution(bool smallScreen);

    void chkStretchImagesToFitClick();
    void chkRandomImagePositionClick();
    void chkShowFlagClick();
    void cmbStretchModeChange();

private:
    void enableStretchMode();

    Settings& settings_;
    Boxes boxes_;
    std::function<void()> redrawMonitor_;
    bool smallScreen_ = false;
};
