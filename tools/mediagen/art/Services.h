#pragma once

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

constexpr int kServiceSize = 65;

// The three pictures beside the offers of the setup dialog's Services page.
// Photographs shown inside them are passed in, so they are our own.
gfx::Bitmap stockPhotosPicture(const gfx::Bitmap& photoA, const gfx::Bitmap& photoB,
                               const gfx::Bitmap& photoC);
gfx::Bitmap cameraPicture();
gfx::Bitmap customSaverPicture(const gfx::Bitmap& photo);

}  // namespace mediagen
