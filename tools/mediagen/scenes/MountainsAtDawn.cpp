#include <algorithm>
#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

// Snow peaks glowing pink in the first light above forested ridges, mist
// still lying in the valleys between them.
gfx::Bitmap mountainsAtDawn() {
    const Noise relief(101);
    const Noise texture(102);
    Landscape scene = landscapeAt(470, 14.0);
    scene.camera.farZ = 320;
    scene.sky = {.horizonY = 470, .height = kPhotoHeight, .zenith = hex(0x17306E), .horizon = hex(0xE8B4B0),
                 .gradientPower = 0.62, .sunX = -500, .sunY = 470, .glowColour = hex(0xFF9E6A),
                 .glowRadius = 500, .glowStrength = 0.35, .horizonGlowWidth = 0.05, .horizonGlow = hex(0xFFC8A8)};
    scene.terrain.height = [&](double x, double z) {
        // The range: a broad massif crowned by one great peak, sharp crests on top.
        const double base = relief.fbm(x * 0.008 + 3.1, z * 0.008, 4);
        const double warp = 22 * relief.fbm(z * 0.025 + 4, x * 0.025, 3);
        const double fromSummit = std::hypot((x + warp - 18) / (x > 18 ? 70 : 50), (z - 160) / 45);
        const double peak = std::pow(std::max(0.0, 1 - fromSummit), 1.6);
        const double mass = std::max(0.0, base + 0.2 + 0.9 * peak);
        const double crests = relief.ridged(x * 0.03, z * 0.03 + 7, 9);
        const double range = 62 * mass + 16 * crests * crests * (0.3 + mass);
        const double rise = smoothstep(85, 140, z);
        // Wooded ridges between, lines of hills with misty valleys behind them.
        const double ridges = 4 + 6 * relief.eroded(x * 0.04, z * 0.07 + 11, 8) + 3 * std::sin(z * 0.2 + base * 4);
        const double detail = 1.5 * relief.fbm(x * 0.3, z * 0.3, 5) * smoothstep(6, 14, z);
        // The slope drops away right below the viewpoint.
        return range * rise + ridges * (1 - rise) + detail - 8 * smoothstep(10, 2, z);
    };
    // The sun just below the horizon, far to the left: a low, rosy light
    // that reaches only what stands high enough.
    const Light light{Direction::normalised(-0.75, 0.16, -0.55), hex(0xFF8A68) * 1.5, hex(0x5A70B8) * 0.75,
                      hex(0x3A3450) * 0.2};
    const Rgb mist = hex(0xE6CCD0);
    scene.terrain.shade = [&](const SurfacePoint& p) {
        Light dawn = light;
        dawn.sunColour = light.sunColour * smoothstep(18, 30, p.ground + 4 * texture.at(p.x * 0.08, p.z * 0.08));
        // Snow everywhere but on the steepest faces, forest on the ridges below.
        const double mottle = texture.fbm(p.x * 0.6, p.z * 0.6, 5);
        const Rgb rock = mix(hex(0x3A3034), hex(0x141216), clamp01(0.5 + mottle * 1.5));
        // Rock shows on the steep ribs running down the fall line.
        const double ribs = texture.ridged(p.x * 0.45 + p.z * 0.2, p.ground * 0.06, 5);
        const double snow = smoothstep(18, 24, p.ground + 6 * mottle) * smoothstep(0.3, 0.42, p.ny - 0.3 * ribs + 0.1 * mottle + 0.16);
        const double crowns = texture.fbm(p.x * 3.5, p.z * 3.5, 3);
        const Rgb forest = mix(hex(0x0A1A16), hex(0x22402E), clamp01(0.5 + crowns * 1.5));
        Rgb albedo = mix(forest, rock, smoothstep(22, 30, p.ground + 4 * mottle));
        albedo = mix(albedo, hex(0xF4F6FA), snow);
        Rgb lit = illuminate(p, dawn, albedo);
        // The air in the valleys is still in the earth's shadow, cool and blue.
        const Rgb air = mix(hex(0x7C84B0), horizonAir(scene.sky, p.screenX), smoothstep(10, 40, p.ground));
        lit = haze(lit, air, p.z, 0.006, p.ground, 0.04);
        // Valley mist: thick below its top, thinning upwards, more of it the
        // further the view runs through it.
        const double mistTop = 3.0 + 1.5 * texture.fbm(p.x * 0.05, p.z * 0.05, 3);
        const double inMist = std::exp(-std::max(0.0, p.ground - mistTop) * 0.8);
        const double amount = (1 - std::exp(-p.z * 0.03)) * inMist;
        return mix(lit, mist * mix(0.85, 1.05, smoothstep(600, 0, p.screenX)), clamp01(amount));
    };
    return photograph(renderLandscape(scene), 104, 0.008, 0.25, 1.05);
}

}  // namespace mediagen
