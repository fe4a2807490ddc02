#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/graphics/Bitmap.h"
#include "tools/mediagen/core/Canvas.h"
#include "tools/mediagen/core/Supersample.h"

namespace mediagen {

// A small picture with opacity, painted with antialiased shapes given by
// signed distance functions (pixel (x, y) is centred at x + 0.5, y + 0.5).
class Painter {
public:
    Painter(int width, int height) : colour_(width, height), alpha_(static_cast<std::size_t>(width) * height, 0.0) {}

    int width() const { return colour_.width(); }
    int height() const { return colour_.height(); }

    // Paints where distance(x, y) < 0, the colour given per point by paint(x, y).
    template <typename Distance, typename Paint>
    void fill(Distance distance, Paint paint, double opacity = 1.0) {
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const double cover = clamp01(0.5 - distance(px, py)) * opacity;
                if (cover > 0) over(x, y, paint(px, py), cover);
            }
        }
    }
    template <typename Distance>
    void fill(Distance distance, Rgb colour, double opacity = 1.0) {
        fill(distance, [colour](double, double) { return colour; }, opacity);
    }

    // Blends colour over one pixel with coverage a.
    void over(int x, int y, Rgb colour, double a) {
        const std::size_t i = static_cast<std::size_t>(y) * width() + x;
        const double below = alpha_[i] * (1 - a);
        const double out = a + below;
        colour_.at(x, y) = (colour * a + colour_.at(x, y) * below) * (1 / out);
        alpha_[i] = out;
    }

    Rgb colourAt(int x, int y) const { return colour_.at(x, y); }
    double alphaAt(int x, int y) const { return alpha_[static_cast<std::size_t>(y) * width() + x]; }

    // The picture laid over a plain background.
    gfx::Bitmap flatten(Rgb background) const {
        gfx::Bitmap out(width(), height());
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                out.setPixel(x, y, toPixel(mix(background, colourAt(x, y), alphaAt(x, y))));
        return out;
    }

private:
    Canvas colour_;
    std::vector<double> alpha_;
};

}  // namespace mediagen
