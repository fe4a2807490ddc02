/*
 * Raises walls on either side of a bending channel filled with water at level 0, then renders the
 * scene. Distance from the channel's centre line drives the height, and height in turn drives the
 * shading, where streaks and trees are layered over the mountain colour before light and haze are
 * applied. The lambdas refer to local noise, light and zones, which must outlive the rendering.
 */
#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

// Steep walls dropping into a calm fjord under a soft grey-blue sky.
gfx::Bitmap fjord() {
    const Noise relief(1701);
    const Noise texture(1702);
    Landscape scene = landscapeAt(400, 1.5);
    scene.camera.farZ = 320;
    scene.sky = {.horizonY = 400, .height = kPhotoHeight, .zenith = hex(0x5D7696), .horizon = hex(0xDDE4EA),
                 .gradientPower = 0.8, .sunX = 700, .sunY = 100, .glowColour = hex(0xFFF6E6),
                 .glowRadius = 350, .glowStrength = 0.35};
    scene.clouds = {{.seed = 1703, .altitude = 2.5, .scale = 0.2, .stretch = 2, .coverage = 0.55,
                     .softness = 0.4, .lit = hex(0xF4F6F8), .shade = hex(0x8E9AAA), .opacity = 0.85}};
    scene.terrain.waterLevel = 0.0;
    scene.terrain.height = [&](double x, double z) {
        const double bend = 8 * std::sin(z * 0.018);
        const double d = std::fabs(x - bend) + 4 * relief.fbm(x * 0.05, z * 0.05, 4);
        // Flat up to 5 units from the centre line and full height from 30; halfway, at 17.5, the
        // walls add 17 of the base 34.
        const double walls = smoothstep(5, 30, d);
        const double crags = relief.ridged(x * 0.035, z * 0.035, 9);
        return -6 + walls * (34 + 14 * crags * crags + 5 * relief.ridged(x * 0.12, z * 0.12, 7)) +
               3 * relief.eroded(x * 0.1, z * 0.1, 7);
    };
    const Light light{Direction::normalised(0.3, 0.7, 0.5), hex(0xFFF4E4) * 1.1, hex(0x8CA4C8) * 0.6,
                      hex(0x3A4A40) * 0.25};
    const Zones zones{.rock = hex(0x5E6066), .rockDark = hex(0x3A3C42), .grass = hex(0x4E6E3A),
                      .forest = hex(0x24402A), .snowLine = 30, .treeLine = 14};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const Rgb air = horizonAir(scene.sky, p.screenX);
        if (p.water) return haze(hex(0x1C3438), air, p.z, 0.01);
        // Cliffs streaked by run-off, trees clinging to the lower slopes.
        const double streaks = texture.fbm(p.z * 1.2 + p.x * 0.3, p.ground * 0.12, 5);
        // The streak noise varies ten times faster with z than with height, which draws it out
        // into vertical marks.
        Rgb albedo = mountainAlbedo(p, texture, zones) * (0.75 + 0.7 * streaks);
        // Trees need low ground and a patch of noise: the height factor is full below 8, half at
        // 12 and zero above 16.
        const double trees = smoothstep(16, 8, p.ground) * smoothstep(0.0, 0.25, texture.fbm(p.x * 0.8, p.z * 0.8 + p.ground * 0.3, 4));
        albedo = mix(albedo, hex(0x20381E), trees * 0.85);
        return haze(illuminate(p, light, albedo), air, p.z, 0.011, p.ground, 0.02);
    };
    scene.water = {.seed = 1704, .rippleScale = 5, .rippleStrength = 0.003, .elongation = 5};
    return photograph(renderLandscape(scene), 1705, 0.009, 0.2);
}

}  // namespace mediagen
