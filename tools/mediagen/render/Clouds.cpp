#include "tools/mediagen/render/Clouds.h"

#include <cmath>

#include "tools/mediagen/core/Noise.h"

namespace mediagen {

void paintClouds(Canvas& canvas, const CloudLayer& layer, const SkyLight& sky, double focal) {
    const Noise noise(layer.seed);
    const double cx = canvas.width() / 2.0;
    // The sun's direction on the layer, for lighting the side facing it.
    const double sunDx = sky.sunX - cx;
    const double sunLen = std::hypot(sunDx, 1.0 * focal);
    const double lx = sunDx / sunLen;
    const double lz = focal / sunLen;
    const int lastRow = static_cast<int>(std::ceil(sky.horizonY)) - 1;
    for (int y = 0; y <= lastRow && y < canvas.height(); ++y) {
        const double slope = (sky.horizonY - (y + 0.5)) / focal;
        if (slope <= 0) continue;
        const double distance = layer.altitude / slope;
        const double fade = smoothstep(0.0, layer.horizonFade, slope) ;
        // Far rows cover much ground per pixel: fewer octaves, so no sparkle.
        const int octaves = std::max(2, layer.octaves - static_cast<int>(std::log2(1 + distance * layer.scale * 0.15)));
        for (int x = 0; x < canvas.width(); ++x) {
            const double u = ((x + 0.5 - cx) / focal * distance + layer.driftX) * layer.scale;
            const double v = distance * layer.scale / layer.stretch;
            const double n = noise.fbm(u, v, octaves) + 0.5;
            const double density = smoothstep(1 - layer.coverage, 1 - layer.coverage + layer.softness, n);
            if (density <= 0) continue;
            const double towardSun = noise.fbm(u + lx * 0.35, v + lz * 0.35 / layer.stretch, octaves) + 0.5;
            const double light = clamp01(0.55 + (n - towardSun) * 3.0);
            const double thin = 1 - density;
            Rgb c = mix(layer.shade, layer.lit, light * 0.8 + thin * 0.2);
            c += sky.glowColour * (sunGlow(sky, x, y) * layer.sunLight * (0.4 + thin));
            // Distant cloud takes on the colour of the air in front of it.
            const Rgb air = skyColour(sky, x, y);
            c = mix(c, air, clamp01(1 - fade) * 0.8);
            canvas.blend(x, y, c, density * layer.opacity * (0.25 + 0.75 * fade));
        }
    }
}

}  // namespace mediagen
