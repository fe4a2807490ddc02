#pragma once

#include <string>

#include "toolkit/graphics/Bitmap.h"

// Writes the picture as an 8-bit RGB PNG file; std::runtime_error on failure.
void writePng(const std::string& path, const gfx::Bitmap& picture);
