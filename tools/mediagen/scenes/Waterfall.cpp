#include <algorithm>
#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

namespace {

double fallLeft(const Noise& n, double y) { return 455 - (y - 120) * 0.06 + 6 * n.at(y * 0.01, 1.5); }
double fallRight(const Noise& n, double y) { return 585 + (y - 120) * 0.09 + 6 * n.at(y * 0.01, 7.5); }

Rgb rock(const Noise& n, double x, double y) {
    const double strata = n.ridged(x * 0.004, y * 0.02, 6);
    const double grain = n.fbm(x * 0.05, y * 0.05, 5);
    const double relief = n.fbm(x * 0.012 + 0.3, y * 0.012, 6) - n.fbm(x * 0.012, y * 0.012, 6);
    Rgb c = mix(hex(0x4A443C), hex(0x7A7266), clamp01(strata * 0.8 + grain * 0.5));
    c = c * std::clamp(0.85 + 4 * relief, 0.45, 1.3);
    const double moss = smoothstep(0.05, 0.3, n.fbm(x * 0.008 + 30, y * 0.008, 5) + (y - 300) * 0.0006);
    return mix(c, hex(0x3E5A22) * (0.8 + grain), moss * 0.85);
}

}  // namespace

// A tall fall pouring off a mossy cliff into a misty pool.
gfx::Bitmap waterfall() {
    const Noise noise(1201);
    const Noise water(1202);
    Canvas canvas(kPhotoWidth, kPhotoHeight);
    for (int y = 0; y < kPhotoHeight; ++y)
        for (int x = 0; x < kPhotoWidth; ++x) {
            const double rim = 110 + 40 * noise.fbm(x * 0.004, 2.5, 5);
            Rgb c = y < rim ? mix(hex(0x6E9ACC), hex(0xD8E6EE), y / 140.0) : rock(noise, x, y);
            const double pool = 600 + 10 * noise.fbm(x * 0.01, 9.5, 3);
            if (y > pool) {
                const double depth = (y - pool) / 170;
                const double ripple = water.fbm(x * 0.02, y * 0.09, 4);
                c = mix(hex(0x1E4A46), hex(0x0C2224), depth) * (0.85 + 0.5 * ripple);
                const double foam = std::exp(-std::fabs(x - 520.0) / 160) * smoothstep(0.0, 0.3, ripple + 0.1);
                c = mix(c, hex(0xE8F0F0), foam * (1 - depth) * 0.9);
            }
            const double left = fallLeft(noise, y), right = fallRight(noise, y);
            if (y >= rim - 4 && y < pool + 10 && x > left - 6 && x < right + 6) {
                const double edge = std::min(x - left, right - x);
                const double streak = water.fbm(x * 0.09, y * 0.004 - x * 0.001, 5);
                const Rgb flow = mix(hex(0xA8C4CC), hex(0xFFFFFF), clamp01(0.55 + streak * 1.6));
                c = mix(c, flow, smoothstep(-6, 10, edge) * clamp01(0.75 + streak));
            }
            // Spray hanging over the foot of the fall.
            const double spray = std::exp(-std::pow((y - 590.0) / 70, 2)) * std::exp(-std::fabs(x - 520.0) / 260) *
                                 clamp01(0.4 + noise.fbm(x * 0.008, y * 0.01 + 40, 4) * 1.5);
            c = mix(c, hex(0xF0F4F4), spray * 0.85);
            canvas.at(x, y) = c;
        }
    // Dark foliage framing the lower corners.
    paintShape(canvas, 0, 350, kPhotoWidth, kPhotoHeight,
               [&](double x, double y) {
                   const double side = std::min(x, kPhotoWidth - x);
                   return noise.fbm(x * 0.012, y * 0.012 + 70, 6) + (y - 520) * 0.002 - side * 0.0035 > -0.02;
               },
               [&](double x, double y) {
                   return mix(hex(0x14240E), hex(0x4A6A26), clamp01(0.5 + 1.2 * noise.fbm(x * 0.06, y * 0.06, 4)));
               });
    return photograph(canvas, 1205, 0.011, 0.25);
}

}  // namespace mediagen
