#pragma once

#include <vips/vips8>

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

// The picture down the left of the installer's first and last pages, at the
// size its wizard shows: a tall slice of one of our photographs.
gfx::Bitmap installerPicture(const vips::VImage& photo);

}  // namespace mediagen
