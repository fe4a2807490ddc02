#pragma once

#include <vips/vips8>

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

constexpr int kServiceSize = 65;

// The three pictures beside the offers of the setup dialog's Services page.
// Photographs shown inside them are passed in, so they are our own.
gfx::Bitmap stockPhotosPicture(const vips::VImage& photoA, const vips::VImage& photoB,
                               const vips::VImage& photoC);
gfx::Bitmap cameraPicture();
gfx::Bitmap customSaverPicture(const vips::VImage& photo);

}  // namespace mediagen
