#pragma once

#include <vector>

#include "toolkit/graphics/Rect.h"

struct Monitor {
    gfx::Rect area;  // in desktop coordinates
    bool primary = false;
};

// What the saver blacks out while the slideshow runs on the primary monitor:
// every other monitor, once each, less what overlaps the primary one, so the
// covers never lie over the slideshow, whatever their order on the screen.
// A monitor that only mirrors the primary one needs no cover.
std::vector<gfx::Rect> areasToCover(const std::vector<Monitor>& monitors);
