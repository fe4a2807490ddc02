#pragma once

#include <functional>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "toolkit/graphics/Bitmap.h"

// Small JPEG files of every kind the decoder meets, written by libjpeg: for
// the decoder's tests and the fuzz targets' seeds.
struct JpegSample {
    int width = 16;
    int height = 16;
    int components = 3;  // 1 grey (the red channel), 3 colour, 4 CMYK (a fixed black)
    int quality = 75;
    bool progressive = false;                     // the library's ordinary scan script
    std::vector<jpeg_scan_info> scanScript = {};  // or a script of our own
    bool arithmetic = false;
    int restartRows = 0;
    bool fullChroma = false;  // 4:4:4 instead of 4:2:0
};

using SamplePixel = std::function<gfx::Pixel(int x, int y)>;

std::vector<unsigned char> encodeJpeg(const JpegSample& sample, const SamplePixel& pixel);
