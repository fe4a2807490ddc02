#pragma once

#include <filesystem>

#include <vips/vips8>

namespace mediagen {

// A photograph file read as it is meant to be seen: turned upright by its
// EXIF orientation and brought into 8-bit sRGB through its embedded colour
// profile. Accepted: JPEG (baseline or progressive; greyscale, colour, or
// CMYK that carries its colour profile) and PNG (8 or 16 bits a channel,
// greyscale, colour or palette, and transparency only where every pixel is
// opaque). Anything else, and any file that is damaged, throws ImportError
// naming the file. Needs startImaging().
vips::VImage readPhotograph(const std::filesystem::path& file);

}  // namespace mediagen
