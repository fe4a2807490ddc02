#pragma once

#include <vector>

#include "tools/mediagen/core/Colour.h"

namespace mediagen {

// A picture being rendered: working colours, top row first.
class Canvas {
public:
    Canvas(int width, int height, Rgb fill = {}) : width_(width), height_(height),
        pixels_(static_cast<std::size_t>(width) * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgb& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

}  // namespace mediagen
