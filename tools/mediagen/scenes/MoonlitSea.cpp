/*
 * Draws a night seascape, with the sky's sun fields describing the moon. Sky and stars go onto
 * their own canvas, which is then moved into renderLandscape. The height function decides where
 * land rises above water level 0, and the shade function colours land and water differently.
 */
#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

// The full moon over open sea, its light broken into a path on the swell.
gfx::Bitmap moonlitSea() {
    const Noise relief(1601);
    Landscape scene = landscapeAt(450, 2.5);
    scene.camera.farZ = 400;
    scene.sky = {.horizonY = 450, .height = kPhotoHeight, .zenith = hex(0x050B1E), .horizon = hex(0x1E3050),
                 .gradientPower = 0.7, .sunX = 590, .sunY = 210, .sunRadius = 19, .sunColour = hex(0xE8ECF2),
                 .glowColour = hex(0x8CA8D8), .glowRadius = 220, .glowStrength = 0.35};
    scene.clouds = {{.seed = 1603, .altitude = 4, .scale = 0.2, .stretch = 3, .coverage = 0.35,
                     .softness = 0.3, .lit = hex(0x7A8AAA), .shade = hex(0x141A2C), .opacity = 0.85, .sunLight = 1.4}};
    Canvas sky = renderSky(scene);
    paintStars(sky, 1606, 900, 450);
    scene.terrain.waterLevel = 0.0;
    scene.terrain.height = [&](double x, double z) {
        // Noise aside, land begins at x = 60 + 0.2 z: at z = 100 it starts at x = 80 and is
        // complete by 95. There the ground climbs from -4, under water, to about 6 before the
        // eroded detail.
        const double headland = smoothstep(0.0, 0.3, (x - 60) * 0.02 - 0.004 * z + relief.fbm(x * 0.03, z * 0.03, 5));
        return -4 + headland * (10 + 4 * relief.eroded(x * 0.05, z * 0.05, 7));
    };
    const Light light{Direction::normalised(0.1, 0.4, 1), hex(0xA8B8D8) * 0.25, hex(0x1A2640) * 0.4, hex(0x000000)};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const Rgb air = horizonAir(scene.sky, p.screenX);
        if (p.water) return haze(hex(0x03070F), air, p.z, 0.004);
        return haze(illuminate(p, light, hex(0x4A4A50)), air, p.z, 0.006);
    };
    scene.water = {.seed = 1604, .rippleScale = 2.2, .rippleStrength = 0.035, .elongation = 5};
    return photograph(renderLandscape(scene, std::move(sky)), 1605, 0.012, 0.3);
}

}  // namespace mediagen
