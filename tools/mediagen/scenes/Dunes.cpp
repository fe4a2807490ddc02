/*
 * Builds waterless dunes from squared ridge noise, a broad swell and fine ripples, shades them
 * with two sand tones and renders the scene while the noise and light its lambdas refer to still
 * exist.
 */
#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

// Sand dunes in low afternoon light, every crest a sharp line of shadow.
gfx::Bitmap dunes() {
    const Noise relief(401);
    const Noise texture(402);
    Landscape scene = landscapeAt(330, 11);
    scene.camera.farZ = 300;
    scene.sky = {.horizonY = 300, .height = kPhotoHeight, .zenith = hex(0x1B4F9C), .horizon = hex(0xE9D8C0),
                 .gradientPower = 0.6, .sunX = -300, .sunY = 150, .glowColour = hex(0xFFE0B0),
                 .glowRadius = 400, .glowStrength = 0.3};
    scene.clouds = {{.seed = 403, .altitude = 8, .scale = 0.08, .stretch = 7, .coverage = 0.3,
                     .softness = 0.35, .lit = hex(0xFFF6EC), .shade = hex(0xC2C8D8), .opacity = 0.6}};
    scene.terrain.height = [&](double x, double z) {
        const double warp = relief.fbm(x * 0.02, z * 0.02, 4) * 8;
        // Perpendicular axes turned away from the view. The noise runs faster along one (0.03
        // against 0.011), so crests stretch out along the other, and the warp bends them.
        const double along = x * 0.7 + z * 0.3 + warp;
        const double across = -x * 0.3 + z * 0.7;
        const double crest = relief.ridged(along * 0.03, across * 0.011, 5);
        // The factor 9 spaces ripples about 0.7 apart, measured in units of along.
        const double ripples = 0.025 * std::sin(along * 9 + texture.at(x * 0.5, z * 0.5) * 4);
        // Squaring keeps a crest of 1 at 9 but drops 0.5 to 2.25, leaving wide troughs.
        return 9 * crest * crest + 4 * relief.fbm(x * 0.01, z * 0.01, 3) + ripples;
    };
    const Light light{Direction::normalised(-0.85, 0.32, 0.25), hex(0xFFE2B8) * 1.55, hex(0x6F8FCF) * 0.45,
                      hex(0x9A6A3A) * 0.3};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const double tone = texture.fbm(p.x * 0.3, p.z * 0.3, 4);
        const Rgb albedo = mix(hex(0xE3A265), hex(0xC97C45), clamp01(0.5 + tone));
        return haze(illuminate(p, light, albedo), horizonAir(scene.sky, p.screenX), p.z, 0.006);
    };
    return photograph(renderLandscape(scene), 405, 0.010, 0.22, 1.1);
}

}  // namespace mediagen
