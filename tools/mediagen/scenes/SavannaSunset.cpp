/*
 * Renders the plain and sky first, then paints three acacias over the finished canvas as flat
 * silhouettes. The trees therefore get no haze or lighting from the scene. Their colours make up
 * for that, growing lighter as the trees get smaller, and their positions are given in pixels, not
 * ground units.
 */
#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

namespace {

// An acacia: a leaning trunk forking under a wide, flat, ragged crown.
void paintAcacia(Canvas& canvas, const Noise& noise, double x, double groundY, double size, Rgb colour) {
    const double crownY = groundY - size;
    const double rx = size * 0.95, ry = size * 0.16;
    auto inside = [&](double px, double py) {
        const double crown = std::pow((px - x) / rx, 2) + std::pow((py - crownY) / ry, 2);
        // The crown is tested first because its upper half lies above t = 1, where the trunk test
        // gives up. Noise moves the ellipse's limit of 1 in and out to make the rim ragged.
        if (crown < 1 + 0.45 * noise.fbm(px * 0.06, py * 0.06, 4)) return true;
        const double t = (groundY - py) / size;  // 0 at the ground, 1 at the crown
        if (t < 0 || t > 1) return false;
        const double trunk = x + size * 0.08 * t;
        // This is a half-width, tapering upwards: for size 120 it goes from 5.4 pixels at the
        // ground to 3 at the crown.
        const double width = size * (0.045 - 0.02 * t);
        if (std::fabs(px - trunk) < width) return true;
        // Two limbs leave the trunk at t = 0.55 and spread evenly, reaching 59.4 pixels to each
        // side at the crown for size 120. Below the fork, -1 means no branch.
        const double branch = t > 0.55 ? (t - 0.55) * size * 1.1 : -1;
        return branch > 0 && (std::fabs(px - (trunk - branch)) < width * 0.6 || std::fabs(px - (trunk + branch)) < width * 0.6);
    };
    paintShape(canvas, static_cast<int>(x - rx * 1.6), static_cast<int>(crownY - ry * 2.5),
               static_cast<int>(x + rx * 1.6), static_cast<int>(groundY + 2), inside,
               [colour](double, double) { return colour; });
}

}  // namespace

// Acacias black against a huge red sun going down over the plain.
gfx::Bitmap savannaSunset() {
    const Noise relief(1801);
    const Noise texture(1802);
    Landscape scene = landscapeAt(510, 1.5);
    scene.camera.farZ = 400;
    // The sun's disc ends at row 455 + 52 = 507, just clear of the horizon at 510.
    scene.sky = {.horizonY = 510, .height = kPhotoHeight, .zenith = hex(0x4A2A50), .horizon = hex(0xFF8A38),
                 .gradientPower = 0.55, .sunX = 640, .sunY = 455, .sunRadius = 52, .sunColour = hex(0xFFD080),
                 .glowColour = hex(0xFF7A30), .glowRadius = 280, .glowStrength = 0.9,
                 .horizonGlowWidth = 0.08, .horizonGlow = hex(0xFFA050)};
    scene.clouds = {{.seed = 1803, .altitude = 5, .scale = 0.12, .stretch = 6, .coverage = 0.28,
                     .softness = 0.25, .lit = hex(0xFF9A58), .shade = hex(0x5A2A40), .opacity = 0.85, .sunLight = 1.3}};
    scene.terrain.height = [&](double x, double z) {
        return 0.8 * relief.fbm(x * 0.02, z * 0.02, 5) + 0.08 * texture.fbm(x * 2, z * 2, 3);
    };
    const Light light{Direction::normalised(0.1, 0.08, 1), hex(0xFF8A40) * 0.8, hex(0x6A3A4A) * 0.35, hex(0x000000)};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const Rgb grass = mix(hex(0x6A4A28), hex(0x3A2818), clamp01(0.5 + texture.fbm(p.x * 1.5, p.z * 1.5, 4)));
        return haze(illuminate(p, light, grass), horizonAir(scene.sky, p.screenX), p.z, 0.02);
    };
    Canvas canvas = renderLandscape(scene);
    paintAcacia(canvas, texture, 300, 512, 120, hex(0x1C0E0A));
    paintAcacia(canvas, texture, 840, 514, 70, hex(0x2A1410));
    paintAcacia(canvas, texture, 520, 511, 28, hex(0x5A2A18));
    return photograph(canvas, 1805, 0.011, 0.28, 1.05);
}

}  // namespace mediagen
