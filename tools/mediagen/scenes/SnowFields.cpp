#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

// Wind-shaped snow under a low winter sun, shadows blue with the sky.
gfx::Bitmap snowFields() {
    const Noise relief(901);
    const Noise texture(902);
    Landscape scene = landscapeAt(350, 2.0);
    scene.camera.farZ = 300;
    scene.sky = {.horizonY = 350, .height = kPhotoHeight, .zenith = hex(0x4A7EC4), .horizon = hex(0xF4E6D6),
                 .gradientPower = 0.6, .sunX = 300, .sunY = 255, .sunRadius = 11, .sunColour = hex(0xFFF6E4),
                 .glowColour = hex(0xFFE6C4), .glowRadius = 260, .glowStrength = 0.6};
    scene.clouds = {{.seed = 903, .altitude = 7, .scale = 0.1, .stretch = 6, .coverage = 0.25,
                     .softness = 0.3, .lit = hex(0xFFF4E8), .shade = hex(0xB8C4DA), .opacity = 0.5}};
    scene.terrain.height = [&](double x, double z) {
        const double drifts = 3 * relief.eroded(x * 0.035, z * 0.035, 8);
        const double range = relief.ridged(x * 0.018 + 9, z * 0.018, 8);
        const double sastrugi = 0.04 * relief.ridged(x * 1.2, z * 0.4, 3);
        return drifts + 26 * range * range * smoothstep(70, 150, z) + sastrugi;
    };
    const Light light{Direction::normalised(-0.25, 0.18, 0.95), hex(0xFFEBD0) * 1.45, hex(0x6F9BE8) * 0.6,
                      hex(0xA0B4D8) * 0.25};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const double rock = smoothstep(0.55, 0.4, p.ny) * smoothstep(6, 10, p.ground);
        Rgb albedo = mix(hex(0xF6F8FC), hex(0x4A4A52), rock);
        Rgb lit = illuminate(p, light, albedo);
        // Ice crystals glint where the view is close enough to resolve them.
        const double glint = smoothstep(0.93, 0.98, texture.at(p.x * 40, p.z * 40)) * smoothstep(12, 2, p.z);
        lit += hex(0xFFFFFF) * (glint * 0.8);
        return haze(lit, horizonAir(scene.sky, p.screenX), p.z, 0.007);
    };
    return photograph(renderLandscape(scene), 905, 0.008, 0.2);
}

}  // namespace mediagen
