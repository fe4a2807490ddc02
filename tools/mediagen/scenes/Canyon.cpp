/*
 * Carves a canyon by lowering a plateau near a winding river line, then steps the result into
 * ledges and colours the rock in bands by height. The shade function returns early for water, so
 * the rock colouring applies to dry ground only. The scene is rendered inside the function because
 * its lambdas refer to local noise and light.
 */
#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

namespace {

// Rock laid down in beds weathers into ledges: heights cluster on steps.
double terrace(double h, double step) {
    // The first 35 percent of each step is flat and the rest climbs to the next level, so steps
    // join without a jump. With step 2.6, a height of 3.25 is 1.25 steps and settles at 2.6.
    const double level = std::floor(h / step);
    const double within = h / step - level;
    return (level + smoothstep(0.35, 1.0, within)) * step;
}

}  // namespace

// A red-rock canyon in late afternoon, a river far below.
gfx::Bitmap canyon() {
    const Noise relief(501);
    const Noise texture(502);
    Landscape scene = landscapeAt(360, 12);
    scene.camera.farZ = 320;
    scene.sky = {.horizonY = 360, .height = kPhotoHeight, .zenith = hex(0x2763B8), .horizon = hex(0xD6E0EA),
                 .gradientPower = 0.55, .sunX = 1400, .sunY = 60, .glowColour = hex(0xFFE6C0),
                 .glowRadius = 500, .glowStrength = 0.35};
    scene.clouds = {{.seed = 503, .altitude = 6, .scale = 0.2, .stretch = 2.5, .coverage = 0.3,
                     .softness = 0.2, .lit = hex(0xFFFBF4), .shade = hex(0xA9AFC2), .opacity = 0.9}};
    scene.terrain.waterLevel = -8.0;
    auto river = [](double z) { return 14 * std::sin(z * 0.035) + 6 * std::sin(z * 0.011 + 1); };
    scene.terrain.height = [&, river](double x, double z) {
        const double distance = std::fabs(x - river(z)) + 7 * relief.fbm(x * 0.04, z * 0.04, 6);
        const double cut = smoothstep(34, 6, distance);
        const double plateau = 14 + 3 * relief.fbm(x * 0.02 + 4, z * 0.02, 5);
        const double h = plateau - 24 * cut + 1.2 * relief.fbm(x * 0.3, z * 0.3, 5);
        // Noise aside, the height at full cut is 14 - 24 = -10, terraced to -10.4, which lies
        // under the water level of -8. Roughness added afterwards is not stepped, so ledges stay
        // uneven.
        return terrace(h, 2.6) + 0.6 * relief.fbm(x * 0.8, z * 0.8, 4);
    };
    const Light light{Direction::normalised(0.75, 0.45, 0.2), hex(0xFFD9A8) * 1.5, hex(0x7D9AD0) * 0.45,
                      hex(0x9A4A2A) * 0.35};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const Rgb air = horizonAir(scene.sky, p.screenX);
        if (p.water) return haze(hex(0x3F5A4A), air, p.z, 0.006);
        const double band = std::sin(p.ground * 2.4 + texture.at(p.x * 0.1, p.z * 0.1) * 1.5);
        Rgb albedo = mix(hex(0xB0502A), hex(0xD08A52), clamp01(0.5 + band * 0.5));
        albedo = mix(albedo, hex(0xE2C8A0), smoothstep(0.7, 0.95, band) * 0.6);
        albedo = albedo * (0.85 + 0.3 * texture.fbm(p.x * 2, p.z * 2, 4));
        const double scrub = smoothstep(0.85, 0.95, p.ny) * smoothstep(0.1, 0.4, texture.at(p.x * 3, p.z * 3));
        albedo = mix(albedo, hex(0x5E6A3A), scrub * 0.7);
        return haze(illuminate(p, light, albedo), air, p.z, 0.008);
    };
    scene.water = {.seed = 504, .rippleScale = 4, .rippleStrength = 0.01};
    return photograph(renderLandscape(scene), 505, 0.010, 0.22, 1.08);
}

}  // namespace mediagen
