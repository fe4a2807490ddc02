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

    // Blends colour over the pixel with the given opacity; outside the canvas nothing happens.
    void blend(int x, int y, Rgb colour, double alpha) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        Rgb& p = at(x, y);
        p = mix(p, colour, alpha);
    }

    // Bilinear read with clamping at the edges, for distorted look-ups (reflections).
    Rgb sample(double x, double y) const;

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

}  // namespace mediagen
