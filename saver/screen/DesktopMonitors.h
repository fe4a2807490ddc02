#pragma once

#include <vector>

#include "toolkit/graphics/Rect.h"

// The monitors of the desktop, each in desktop coordinates, as the system
// lists them.
std::vector<gfx::Rect> desktopMonitors();

// The desktop's outline as the system metrics give it: the primary
// monitor's size, the box around every monitor and their number. Cheap to
// ask often; when it changes, the monitors did.
struct DesktopOutline {
    int primaryWidth = 0;
    int primaryHeight = 0;
    gfx::Rect all;
    int monitors = 0;

    bool operator==(const DesktopOutline&) const = default;
};
DesktopOutline desktopOutline();
