#pragma once

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Rect.h"

namespace mediagen {

// The setup dialog's drawn monitor, 100 x 100; its screen is exactly this
// rectangle, filled with dark teal, so previews can be copied over it.
constexpr gfx::Rect kMonitorScreen{12, 10, 90, 69};
constexpr gfx::Pixel kMonitorScreenColour = gfx::rgb(0, 51, 51);

gfx::Bitmap monitorPicture();

}  // namespace mediagen
