#pragma once

#include <vips/vips8>

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

// Starts libvips and sets up libjpeg-turbo, once for the process, so that
// every machine computes the same pixels and bytes: see Imaging.cpp. The
// media set's entry points call it before anything else; a test that uses
// the pieces on their own calls it first.
void startImaging();

// An 8-bit, three-band sRGB image as a bitmap, and back.
gfx::Bitmap toBitmap(const vips::VImage& image);
vips::VImage toImage(const gfx::Bitmap& picture);

}  // namespace mediagen
