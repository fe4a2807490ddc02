#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

// Rocky islands on a glassy sea after sunset, the sky pink over violet.
gfx::Bitmap twilightIslands() {
    const Noise relief(2001);
    const Noise texture(2002);
    Landscape scene = landscapeAt(440, 1.2);
    scene.camera.farZ = 360;
    scene.sky = {.horizonY = 440, .height = kPhotoHeight, .zenith = hex(0x242456), .horizon = hex(0xF2A08E),
                 .gradientPower = 0.75, .sunX = 420, .sunY = 480, .glowColour = hex(0xFF8A7A),
                 .glowRadius = 320, .glowStrength = 0.55, .horizonGlowWidth = 0.05, .horizonGlow = hex(0xFFC0A0)};
    scene.clouds = {{.seed = 2003, .altitude = 5, .scale = 0.16, .stretch = 5, .coverage = 0.3,
                     .softness = 0.3, .lit = hex(0xFFA8A0), .shade = hex(0x5A4478), .opacity = 0.8, .sunLight = 1.2}};
    Canvas sky = renderSky(scene);
    paintStars(sky, 2006, 260, 200);
    scene.terrain.waterLevel = 0.0;
    scene.terrain.height = [&](double x, double z) {
        const double rocks = relief.eroded(x * 0.04, z * 0.04 + 3, 9);
        return -3 + 18 * std::max(0.0, rocks + 0.04) * smoothstep(16, 30, z);
    };
    const Light light{Direction::normalised(-0.1, 0.1, 1), hex(0xFF9080) * 0.7, hex(0x6A5A9A) * 0.45,
                      hex(0x2A2038) * 0.2};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const Rgb air = horizonAir(scene.sky, p.screenX);
        if (p.water) return haze(hex(0x1A1838), air, p.z, 0.006);
        const Rgb albedo = mix(hex(0x4A4048), hex(0x2A2630), clamp01(0.5 + texture.fbm(p.x * 1.5, p.z * 1.5, 5)));
        return haze(illuminate(p, light, albedo), air, p.z, 0.009);
    };
    scene.water = {.seed = 2004, .rippleScale = 4, .rippleStrength = 0.005, .elongation = 5};
    return photograph(renderLandscape(scene, std::move(sky)), 2005, 0.010, 0.26);
}

}  // namespace mediagen
