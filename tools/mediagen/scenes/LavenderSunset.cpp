#include <cmath>
#include <numbers>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

// Rows of lavender converging on a setting sun.
gfx::Bitmap lavenderSunset() {
    const Noise relief(1501);
    const Noise texture(1502);
    Landscape scene = landscapeAt(320, 1.6);
    scene.camera.farZ = 300;
    scene.sky = {.horizonY = 320, .height = kPhotoHeight, .zenith = hex(0x3A4A8A), .horizon = hex(0xFFB070),
                 .gradientPower = 0.6, .sunX = 600, .sunY = 300, .sunRadius = 15, .sunColour = hex(0xFFE8B0),
                 .glowColour = hex(0xFFA060), .glowRadius = 260, .glowStrength = 0.75,
                 .horizonGlowWidth = 0.06, .horizonGlow = hex(0xFFC888)};
    scene.clouds = {{.seed = 1503, .altitude = 4, .scale = 0.15, .stretch = 5, .coverage = 0.3,
                     .softness = 0.3, .lit = hex(0xFFB888), .shade = hex(0x7A5A8A), .opacity = 0.75, .sunLight = 1.3}};
    constexpr double kRowSpacing = 1.1;
    constexpr double kBushLength = 0.6;
    // A row is a line of separate round bushes, each its own size, with soil
    // showing between them; returns the bush's height over the ground.
    auto bushAt = [&](double x, double z) {
        const double rowPos = x / kRowSpacing;
        const double row = std::floor(rowPos + 0.5);
        const double across = (rowPos - row) * kRowSpacing;
        // Neighbouring bushes overlap: the row's height is the tallest of them.
        const double alongPos = z / kBushLength + 0.37 * row;
        double dome = 0;
        for (double bush = std::floor(alongPos) - 1; bush <= std::floor(alongPos) + 1; ++bush) {
            const double along = (alongPos - bush - 0.5) * kBushLength;
            const double size = 0.8 + 0.3 * texture.at(row * 1.7 + 0.5, bush * 1.3 + 0.5);
            const double r2 = std::pow(across / (0.42 * size), 2) + std::pow(along / (0.75 * kBushLength * size), 2);
            dome = std::max(dome, size * std::max(0.0, 1 - r2));
        }
        // Flower spikes make the top ragged, not smooth.
        const double spikes = 0.92 + 0.16 * texture.fbm(x * 60, z * 60, 2);
        return 0.32 * dome * spikes;
    };
    scene.terrain.height = [&](double x, double z) {
        return 2.5 * relief.fbm(x * 0.02, z * 0.02, 5) + bushAt(x, z) * smoothstep(90, 25, z);
    };
    const Light light{Direction::normalised(0.1, 0.12, 1), hex(0xFFB070) * 1.5, hex(0x7A6AA8) * 0.5,
                      hex(0x4A3050) * 0.2};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const double bush = bushAt(p.x, p.z);
        const double footprint = p.z / scene.camera.focal * 3;
        // Violet spikes on top of grey-green foliage; far rows blur into one tint.
        const double tips = smoothstep(0.03, 0.12, bush + 0.05 * texture.at(p.x * 40, (p.z + p.ground) * 40));
        const double far = smoothstep(0.02, 0.12, footprint);
        const Rgb flowers = mix(hex(0x6A44B8), hex(0xB08AF0), clamp01(0.5 + 1.3 * texture.fbm(p.x * 40, (p.z + 2 * p.ground) * 20, 3)));
        const Rgb foliage = mix(hex(0x3E4A3A), hex(0x5E6A50), clamp01(0.5 + texture.at(p.x * 20, p.z * 20)));
        const Rgb plant = mix(foliage, flowers, tips);
        const Rgb soil = mix(hex(0x6A4A34), hex(0x4A3426), clamp01(0.5 + texture.fbm(p.x * 6, p.z * 6, 3)));
        const double cover = smoothstep(0.0, 0.03, bush);
        const Rgb near = mix(soil, plant, cover);
        const Rgb albedo = mix(near, mix(hex(0x6A4E86), hex(0x7A5C9A), 0.5), far * 0.7);
        return haze(illuminate(p, light, albedo), horizonAir(scene.sky, p.screenX), p.z, 0.012);
    };
    return photograph(renderLandscape(scene), 1505, 0.010, 0.26);
}

}  // namespace mediagen
