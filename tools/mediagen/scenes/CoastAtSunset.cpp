/*
 * Shapes a coast from a signed shoreline value, raises cliffs where it is positive and adds
 * separate rock stacks out of the sea floor, then renders the scene with a visible sun disc. The
 * shade function gives water a flat colour first and treats only the remaining ground as rock or
 * grass. The lambdas borrow local noise and light, so rendering finishes before those go out of
 * scope.
 */
#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

// Cliffs running out to sea, the sun setting into a glittering path.
gfx::Bitmap coastAtSunset() {
    const Noise relief(301);
    const Noise texture(302);
    Landscape scene = landscapeAt(420, 4.0);
    scene.camera.farZ = 400;
    scene.sky = {.horizonY = 420, .height = kPhotoHeight, .zenith = hex(0x2D3370), .horizon = hex(0xFF9648),
                 .gradientPower = 0.7, .sunX = 640, .sunY = 400, .sunRadius = 17, .sunColour = hex(0xFFE6A8),
                 .glowColour = hex(0xFF9A50), .glowRadius = 240, .glowStrength = 0.8,
                 .horizonGlowWidth = 0.07, .horizonGlow = hex(0xFFB566)};
    scene.clouds = {{.seed = 303, .altitude = 4, .scale = 0.18, .stretch = 5, .coverage = 0.42,
                     .softness = 0.25, .lit = hex(0xFFB070), .shade = hex(0x5B3A5E), .opacity = 0.9, .sunLight = 1.4}};
    scene.terrain.waterLevel = 0.0;
    scene.terrain.height = [&](double x, double z) {
        // Positive means land, on the left. Noise aside, the shore lies at x = -6 for z = 0 and
        // moves to about -17 at z = 100.
        const double coastline = -(x + 6) * 0.16 - z * 0.018 + relief.fbm(x * 0.04, z * 0.04, 5) * 1.2;
        const double land = smoothstep(-0.1, 0.25, coastline);
        const double cliffs = 16 + 9 * relief.eroded(x * 0.06, z * 0.06, 8) + 3 * relief.ridged(x * 0.3, z * 0.3, 6);
        // Only ridges above 0.72 survive the max. At full strength one must exceed 0.845 to rise
        // from the -5 sea floor and break the surface.
        const double stacks = std::pow(std::max(0.0, relief.ridged(x * 0.09 + 7, z * 0.09, 5) - 0.72), 1.0) * 40 *
                              smoothstep(10, 30, z) * smoothstep(120, 60, z);
        return -5 + land * cliffs + stacks;
    };
    const Light light{Direction::normalised(0.14, 0.05, 1), hex(0xFF9D5C) * 1.4, hex(0x6A5A8A) * 0.5,
                      hex(0x3A2A30) * 0.2};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const Rgb air = horizonAir(scene.sky, p.screenX);
        if (p.water) return haze(hex(0x141C36), air, p.z, 0.006);
        const double grassTop = smoothstep(0.75, 0.9, p.ny) * smoothstep(8, 12, p.ground);
        const double strata = std::sin(p.ground * 3.1 + texture.at(p.x * 0.4, p.z * 0.4) * 2);
        Rgb albedo = mix(hex(0x7A5E48), hex(0x3E3230), clamp01(0.5 + texture.fbm(p.x * 1.5, p.z * 1.5, 6) + strata * 0.2));
        albedo = mix(albedo, hex(0x4A5A2A), grassTop);
        return haze(illuminate(p, light, albedo), air, p.z, 0.007);
    };
    scene.water = {.seed = 304, .rippleScale = 2.5, .rippleStrength = 0.03, .elongation = 5};
    return photograph(renderLandscape(scene), 305, 0.010, 0.28);
}

}  // namespace mediagen
