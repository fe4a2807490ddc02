#pragma once

#include "tools/mediagen/art/Painter.h"
#include "tools/mediagen/writers/IcoWriter.h"

namespace mediagen {

// The painted art as an icon image of 32 (alpha), 8 (median-cut palette)
// or 4 bits (the standard sixteen colours). Palette images show the desktop
// where the art is less than half opaque.
IconImage iconImage(const Painter& art, int bitsPerPixel);

}  // namespace mediagen
