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
    scene.terrain.height = [&](double x, double z) {
        const double row = std::sin(x * 2 * std::numbers::pi / kRowSpacing);
        const double bush = std::pow(std::max(0.0, row), 0.5) * 0.2 * (0.7 + 0.6 * texture.fbm(x * 6, z * 6, 3));
        return 2.5 * relief.fbm(x * 0.02, z * 0.02, 5) + bush * smoothstep(80, 20, z);
    };
    const Light light{Direction::normalised(0.1, 0.1, 1), hex(0xFFB070) * 1.5, hex(0x7A6AA8) * 0.5,
                      hex(0x4A3050) * 0.2};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const double row = std::sin(p.x * 2 * std::numbers::pi / kRowSpacing);
        const double footprint = p.z / scene.camera.focal * 2 * std::fabs(p.x - scene.camera.x) / std::max(1.0, p.z);
        const double bloom = mix(smoothstep(-0.1, 0.3, row), 0.65, smoothstep(0.3, 1.0, footprint + p.z * 0.01));
        const Rgb flowers = mix(hex(0x6A4AA8), hex(0x9A78D8), clamp01(0.5 + texture.fbm(p.x * 5, p.z * 5, 3)));
        const Rgb albedo = mix(hex(0x5A4430), flowers, bloom);
        return haze(illuminate(p, light, albedo), horizonAir(scene.sky, p.screenX), p.z, 0.012);
    };
    return photograph(renderLandscape(scene), 1505, 0.010, 0.26);
}

}  // namespace mediagen
