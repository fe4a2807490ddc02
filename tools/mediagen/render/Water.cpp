/*
 * Mixes reflections into the pixels flagged as water. The row gives the viewing angle and so the
 * Fresnel weight; the distance stored in the terrain layer gives the ground point, where three
 * octaves of noise gradient become a surface slope that shifts the lookup into the mirror picture.
 * The layer must therefore be rendered first and at the canvas's width.
 */
#include "tools/mediagen/render/Water.h"

#include <cmath>

#include "tools/mediagen/core/Noise.h"

namespace mediagen {

void paintWater(Canvas& canvas, const TerrainLayer& direct, const Canvas& mirror,
                const Camera& camera, const WaterStyle& style) {
    const Noise noise(style.seed);
    const int w = canvas.width();
    for (int y = 0; y < canvas.height(); ++y) {
        const double slope = (y + 0.5 - camera.horizonY) / camera.focal;
        if (slope <= 0) continue;
        const double cosIncidence = slope / std::sqrt(1 + slope * slope);
        // Looking steeply down at slope 1 gives about 0.022, while near the horizon the weight
        // approaches 1.
        const double fresnel = 0.02 + 0.98 * std::pow(1 - cosIncidence, 5);
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            if (!direct.water[i]) continue;
            const double z = direct.distance[i];
            const double wx = camera.x + (x + 0.5 - w / 2.0) / camera.focal * z;
            // A pixel far away spans many ripples, which average out.
            const double footprint = z / camera.focal * style.rippleScale;
            const double calm = 1 / (1 + footprint * 4);
            double gx = 0;
            double gz = 0;
            double frequency = style.rippleScale;
            double amplitude = 1;
            for (int octave = 0; octave < 3; ++octave) {
                const NoiseSample n = noise.sampled(wx * frequency / style.elongation, z * frequency);
                gx += n.dx * amplitude;
                gz += n.dy * amplitude;
                frequency *= 2.3;
                amplitude *= 0.5;
            }
            const double tilt = style.rippleStrength * calm * 2 * camera.focal;
            const double rx = x + 0.5 + gx * tilt * 0.35;
            // With the horizon at 390, row 489 looks up height 290.5 before ripples; the clamp
            // keeps lookups above the horizon.
            const double ry = std::min(2 * camera.horizonY - (y + 0.5) + gz * tilt, camera.horizonY - 0.5);
            const Rgb reflected = mirror.sample(rx - 0.5, ry - 0.5);
            Rgb& p = canvas.at(x, y);
            p = mix(p, reflected, clamp01(fresnel * style.reflectivity));
        }
    }
}

}  // namespace mediagen
