#pragma once

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

constexpr int kJoinListWidth = 161;
constexpr int kJoinListHeight = 313;

// The sign-up window's tall picture: a globe and a letter drawn in blues on black.
gfx::Bitmap joinListPicture();

}  // namespace mediagen
