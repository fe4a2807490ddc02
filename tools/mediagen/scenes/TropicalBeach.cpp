#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

// White sand sloping into turquoise shallows, green islands offshore.
gfx::Bitmap tropicalBeach() {
    const Noise relief(1301);
    const Noise texture(1302);
    Landscape scene = landscapeAt(360, 1.7);
    scene.camera.farZ = 400;
    scene.sky = {.horizonY = 360, .height = kPhotoHeight, .zenith = hex(0x1664C4), .horizon = hex(0xC8E4F4),
                 .gradientPower = 0.5, .sunX = 200, .sunY = -400, .glowColour = hex(0xFFFFFF),
                 .glowRadius = 500, .glowStrength = 0.2};
    scene.clouds = {{.seed = 1303, .altitude = 2.2, .scale = 0.35, .stretch = 1.5, .coverage = 0.33,
                     .softness = 0.14, .lit = hex(0xFFFFFF), .shade = hex(0xA4B2C8), .opacity = 1.0}};
    scene.terrain.waterLevel = 0.0;
    scene.terrain.height = [&](double x, double z) {
        const double shore = 0.9 - z * 0.09 - x * 0.025 + 0.25 * relief.fbm(x * 0.1, z * 0.1, 5);
        const double seabed = std::max(shore, -1.6 - z * 0.01 + 0.8 * relief.fbm(x * 0.05, z * 0.05, 5));
        const double island = relief.fbm(x * 0.035 + 5, z * 0.035, 7);
        return seabed + 30 * std::max(0.0, island - 0.12) * smoothstep(30, 55, z);
    };
    const Light light{Direction::normalised(-0.3, 0.85, -0.3), hex(0xFFF8EA) * 0.95, hex(0x84B4F0) * 0.45,
                      hex(0xE8D8B0) * 0.2};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const Rgb air = horizonAir(scene.sky, p.screenX);
        if (p.water) {
            const double depth = p.height - p.ground;
            Rgb body = mix(hex(0x48E0CC), hex(0x0B4F96), smoothstep(0.05, 1.6, depth));
            body = mix(hex(0xF8FCFA), body, smoothstep(0.0, 0.06, depth + 0.02 * texture.at(p.x * 3, p.z * 3)));
            return haze(body, air, p.z, 0.006);
        }
        const double green = smoothstep(0.6, 1.6, p.ground);
        Rgb albedo = mix(hex(0xD8C8A8), hex(0xC0A880), clamp01(0.5 + texture.fbm(p.x * 2, p.z * 2, 4)));
        albedo = mix(albedo, mix(hex(0x2F6A2A), hex(0x1A4220), clamp01(0.5 + texture.at(p.x * 2, p.z * 2))), green);
        return haze(illuminate(p, light, albedo), air, p.z, 0.006);
    };
    scene.water = {.seed = 1304, .rippleScale = 3, .rippleStrength = 0.012, .elongation = 3, .reflectivity = 0.7};
    return photograph(renderLandscape(scene), 1305, 0.008, 0.18);
}

}  // namespace mediagen
