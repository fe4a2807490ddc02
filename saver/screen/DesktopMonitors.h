#pragma once

#include <vector>

#include "toolkit/graphics/Rect.h"

// The monitors of the desktop, each in desktop coordinates, as the system
// lists them.
std::vector<gfx::Rect> desktopMonitors();
