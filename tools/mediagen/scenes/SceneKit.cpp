/*
 * Holds two independent helpers for the outdoor scenes. One picks an unlit surface colour from
 * height, slope and noise, leaving light and haze to the caller; the other adds stars to a canvas
 * already painted, repeatably for a given seed.
 */
#include "tools/mediagen/scenes/SceneKit.h"

#include <cmath>

#include "tools/mediagen/core/Random.h"

namespace mediagen {

Rgb mountainAlbedo(const SurfacePoint& p, const Noise& noise, const Zones& zones) {
    const double mottle = noise.fbm(p.x * 0.7, p.z * 0.7, 5);
    const double fine = noise.at(p.x * 6.1, p.z * 6.1);
    // The same mottle shifts both lines, so snow and trees rise or retreat together. At mottle 0.5
    // a snowLine of 8 becomes 9.5, with full cover from 10.7 on gentle ground.
    const double snowLine = zones.snowLine + mottle * 3;
    const double snow = smoothstep(snowLine, snowLine + 1.2, p.ground) * smoothstep(0.5, 0.75, p.ny + mottle * 0.2);
    const double treeLine = zones.treeLine + mottle * 2;
    const double green = smoothstep(treeLine, treeLine - 1.0, p.ground) * smoothstep(0.62, 0.8, p.ny);
    // Scaling by green confines forest to ground that already carries grass.
    const double forest = green * smoothstep(-0.1, 0.15, mottle + fine * 0.15);
    Rgb albedo = mix(zones.rock, zones.rockDark, clamp01(0.5 + mottle + fine * 0.3));
    albedo = mix(albedo, zones.grass, green);
    albedo = mix(albedo, zones.forest, forest);
    return mix(albedo, zones.snow, snow);
}

void paintStars(Canvas& canvas, std::uint64_t seed, int count, double horizonY) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        const double x = random.uniform(0, canvas.width());
        const double y = random.uniform(0, horizonY);
        // The sixth power makes bright stars rare: a draw of 0.5 gives 0.016 and a brightness near
        // 0.175, against a ceiling of 1.75.
        const double magnitude = std::pow(random.uniform(), 6.0);
        const double warmth = random.uniform();
        const Rgb tint = mix(hex(0xAFC8FF), hex(0xFFE2C0), warmth);
        const double brightness = 0.15 + 1.6 * magnitude;
        const double radius = 0.45 + 1.1 * magnitude;
        // Fainter near the horizon, where the air is thick.
        const double extinction = smoothstep(0, 120, horizonY - y);
        const int x0 = static_cast<int>(x - radius - 1), y0 = static_cast<int>(y - radius - 1);
        for (int py = y0; py <= y0 + static_cast<int>(2 * radius + 2); ++py)
            for (int px = x0; px <= x0 + static_cast<int>(2 * radius + 2); ++px) {
                const double d = std::hypot(px + 0.5 - x, py + 0.5 - y);
                const double a = clamp01(radius + 0.5 - d) * extinction;
                // Stars near an edge spill outside the canvas, so each pixel is checked before it
                // is touched.
                if (a > 0 && px >= 0 && py >= 0 && px < canvas.width() && py < canvas.height())
                    canvas.at(px, py) += tint * (brightness * a);
            }
    }
}

}  // namespace mediagen
