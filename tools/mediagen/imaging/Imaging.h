#pragma once

#include <vips/vips8>

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

// Starts libvips once for the process, set up so that every machine computes
// the same pixels: see Imaging.cpp. Every use of libvips or libjpeg in the
// generator calls it first.
void startImaging();

// An 8-bit, three-band sRGB image as a bitmap, and back.
gfx::Bitmap toBitmap(const vips::VImage& image);
vips::VImage toImage(const gfx::Bitmap& picture);

}  // namespace mediagen
