#pragma once

#include <vector>

#include "toolkit/graphics/Bitmap.h"

namespace bench {

// A JPEG file of one colour, made at test time: no committed fixtures of
// every kind and size.
struct SolidJpeg {
    int width = 1;
    int height = 1;
    gfx::Pixel colour = gfx::kBlack;
    bool greyscale = false;  // one component, the colour's red value
    bool progressive = false;
};

std::vector<unsigned char> encodeJpeg(const SolidJpeg& picture);

}  // namespace bench
