#include "tools/mediagen/render/Finish.h"

#include <cmath>

#include "tools/mediagen/core/Random.h"

namespace mediagen {

namespace {

double rollOff(double v) {
    constexpr double knee = 0.82;
    if (v <= knee) return v;
    return knee + (1 - knee) * (1 - std::exp(-(v - knee) / (1 - knee)));
}

double curve(double v, double contrast) {
    v = clamp01(v);
    const double s = v * v * (3 - 2 * v);
    return mix(v, s, contrast - 1.0);
}

unsigned toByte(double v) {
    const double scaled = std::floor(clamp01(v) * 255.0 + 0.5);
    return static_cast<unsigned>(scaled);
}

}  // namespace

gfx::Bitmap finish(const Canvas& canvas, const FinishStyle& style) {
    const int w = canvas.width();
    const int h = canvas.height();
    gfx::Bitmap out(w, h);
    Random random(style.seed);
    const double cx = (w - 1) / 2.0;
    const double cy = (h - 1) / 2.0;
    const double maxR2 = cx * cx + cy * cy;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgb c = canvas.at(x, y);
            const double r2 = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / maxR2;
            c *= 1.0 - style.vignette * r2 * r2;
            c = {rollOff(c.r), rollOff(c.g), rollOff(c.b)};
            c = {curve(c.r, style.contrast), curve(c.g, style.contrast), curve(c.b, style.contrast)};
            // Grain is strongest in the mid-tones, as on film.
            const double y0 = luminance(c);
            const double n = random.gaussian() * style.grain * (0.35 + 2.6 * y0 * (1 - y0));
            out.setPixel(x, y, gfx::rgb(toByte(c.r + n), toByte(c.g + n), toByte(c.b + n)));
        }
    }
    return out;
}

}  // namespace mediagen
