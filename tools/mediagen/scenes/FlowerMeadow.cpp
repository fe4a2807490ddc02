#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

// A meadow of poppies, daisies and cornflowers running up to wooded hills.
gfx::Bitmap flowerMeadow() {
    const Noise relief(1001);
    const Noise texture(1002);
    Landscape scene = landscapeAt(330, 1.1);
    scene.camera.farZ = 260;
    scene.sky = {.horizonY = 330, .height = kPhotoHeight, .zenith = hex(0x3F7AC8), .horizon = hex(0xDDE8F0),
                 .gradientPower = 0.55, .sunX = 850, .sunY = 60, .glowColour = hex(0xFFF2D8),
                 .glowRadius = 350, .glowStrength = 0.35};
    scene.clouds = {{.seed = 1003, .altitude = 2.5, .scale = 0.3, .stretch = 1.6, .coverage = 0.3,
                     .softness = 0.2, .lit = hex(0xFFFFFF), .shade = hex(0xA0AEC4), .opacity = 0.9}};
    scene.terrain.height = [&](double x, double z) {
        return 1.2 * relief.fbm(x * 0.05, z * 0.05, 5) + 9 * smoothstep(35, 90, z) * (0.6 + relief.fbm(x * 0.02, z * 0.02, 6));
    };
    const Light light{Direction::normalised(0.45, 0.7, 0.3), hex(0xFFF2DA) * 1.3, hex(0x88A8DC) * 0.45,
                      hex(0x4A6A2A) * 0.2};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const double footprint = p.z / scene.camera.focal * 40;  // flower cells a pixel spans
        const double spot = texture.at(p.x * 40, p.z * 40);
        const double kind = texture.at(p.x * 2.3 + 40, p.z * 2.3);
        const Rgb flower = kind < -0.15 ? hex(0xD8241A) : kind < 0.25 ? hex(0xF4F0E6) : hex(0x4A68D8);
        const double density = smoothstep(-0.3, 0.4, texture.fbm(p.x * 0.25, p.z * 0.25, 3));
        const double sharp = smoothstep(0.62 - 0.25 * density, 0.7 - 0.25 * density, spot);
        // Far away the flowers blend into a tint of the grass.
        const double blend = smoothstep(0.25, 0.9, footprint);
        const double coverage = mix(sharp, 0.25 * density, blend);
        Rgb grass = mix(hex(0x4A6E24), hex(0x6A8A30), clamp01(0.5 + texture.fbm(p.x * 3, p.z * 3, 3)));
        grass = mix(grass, hex(0x2A4A20), smoothstep(20, 45, p.ground * 5) * 0.7);
        const Rgb albedo = mix(grass, flower, coverage);
        return haze(illuminate(p, light, albedo), horizonAir(scene.sky, p.screenX), p.z, 0.011);
    };
    return photograph(renderLandscape(scene), 1005, 0.009, 0.22);
}

}  // namespace mediagen
