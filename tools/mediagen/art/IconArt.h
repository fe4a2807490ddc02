#pragma once

#include "tools/mediagen/art/Painter.h"

namespace mediagen {

// The program's icon at a given size: a framed print of a mountain sunset.
Painter programIconArt(int size);
// The sign-up program's icon: a letter before a blue globe.
Painter joinListIconArt(int size);
// The installer's icon: a monitor showing a night sky, with a green tick.
Painter setSaverIconArt(int size);

}  // namespace mediagen
