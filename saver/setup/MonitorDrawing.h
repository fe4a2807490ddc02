#pragma once

#include "saver/settings/Settings.h"
#include "saver/transitions/RandomSource.h"
#include "toolkit/graphics/Bitmap.h"

// The pictures the preview monitor is drawn from.
struct MonitorPictures {
    const gfx::Bitmap& emptyMonitor;  // a monitor whose screen is (12, 10, 90, 69)
    const gfx::Bitmap& largeScreen;   // a photograph the size of that screen
    const gfx::Bitmap& smallScreen;   // the same photograph at half size
    const gfx::Bitmap& smallFlag;
};

// What the monitor shows: the states of the Screen page's boxes, whether
// the screen is small (which always shows the scaled photograph), how the
// scaled photograph meets the screen, and the size of the user's primary
// screen, whose shape the drawn screen takes when the photograph is scaled
// in proportion (none given: the drawn screen's own).
struct MonitorMode {
    bool stretch = false;
    bool random = false;
    bool flag = false;
    bool smallScreen = false;
    ScaleMode stretchMode = ScaleMode::ToScreenShape;
    int screenWidth = 0;
    int screenHeight = 0;
};

// Top-left corners a randomly placed small photograph can take.
inline constexpr int kRandomLeftMin = 12;
inline constexpr int kRandomLeftChoices = 35;
inline constexpr int kRandomTopMin = 12;
inline constexpr int kRandomTopChoices = 17;

// The visible monitor's drawing: the empty monitor with the photograph
// scaled onto its screen, or at half size (at its top-left corner or at a
// random place, drawing left then top), and the small flag over it. Scaled
// to the screen's shape, the photograph is stretched over the whole drawn
// screen. Scaled in proportion, it goes onto an area of the primary
// screen's shape centred in the drawn screen (the empty monitor's screen
// shows around it): covering it, its overhang cut, or whole inside it on
// black; the flag then sits in that area's lower right corner as it does
// in the whole screen's. The result is what the 105 x 105 monitor control
// shows from its top-left corner; the control's background shows beyond it.
gfx::Bitmap redrawMonitor(const MonitorPictures& pictures, MonitorMode mode, RandomSource& random);
