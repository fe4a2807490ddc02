/*
 * Renders rolling hills without water, whose look comes largely from the shade function: it picks
 * a crown colour from noise, lights and hazes it, and lays valley mist over the result. The
 * lambdas refer to local noise, light and palette, so they are valid only while this function
 * runs.
 */
#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

// Wooded hills in autumn colour, morning mist lying in the valleys.
gfx::Bitmap autumnHills() {
    const Noise relief(1401);
    const Noise texture(1402);
    Landscape scene = landscapeAt(250, 9);
    scene.camera.farZ = 260;
    scene.sky = {.horizonY = 250, .height = kPhotoHeight, .zenith = hex(0x5C86C0), .horizon = hex(0xF2E2CC),
                 .gradientPower = 0.7, .sunX = 120, .sunY = 160, .glowColour = hex(0xFFDDB0),
                 .glowRadius = 300, .glowStrength = 0.5};
    scene.clouds = {{.seed = 1403, .altitude = 5, .scale = 0.14, .stretch = 3, .coverage = 0.3,
                     .softness = 0.3, .lit = hex(0xFFF2E0), .shade = hex(0xB4B4C4), .opacity = 0.7}};
    scene.terrain.height = [&](double x, double z) {
        return 7 * relief.eroded(x * 0.045, z * 0.045, 8) + 3 * relief.fbm(x * 0.012, z * 0.012, 3) +
               0.06 * texture.fbm(x * 3, z * 3, 3);
    };
    const Light light{Direction::normalised(-0.55, 0.4, 0.55), hex(0xFFD8A8) * 1.45, hex(0x8098C8) * 0.45,
                      hex(0x6A4020) * 0.25};
    const Rgb leaves[] = {hex(0xB8361A), hex(0xDA7424), hex(0xE8B43A), hex(0x8A8A2A), hex(0x5A3A1E)};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        // Each tree crown its own colour: pick by a coarse noise, vary within.
        const double pick = clamp01(0.5 + 1.4 * texture.fbm(p.x * 0.3, p.z * 0.3, 4));
        const double scaled = pick * 4;
        // A pick of 0.6 scales to 2.4 and mixes 40 percent of colour 3 into colour 2; a pick of 1
        // gives index 4, where the min keeps the second index inside the array.
        const int i = static_cast<int>(scaled);
        const Rgb crown = mix(leaves[i], leaves[std::min(i + 1, 4)], scaled - i);
        const double canopy = 0.85 + 0.3 * texture.fbm(p.x * 2.5, p.z * 2.5, 3);
        const Rgb lit = illuminate(p, light, crown * canopy);
        const Rgb mist = mix(hex(0xE8E2DA), horizonAir(scene.sky, p.screenX), 0.4);
        // Mist needs both low ground and distance: ground -1 at z = 24 gives 0.5 * 0.5 * 0.85,
        // about 0.21.
        const double valleyMist = smoothstep(1.5, -3.5, p.ground) * smoothstep(8, 40, p.z) * 0.85;
        return mix(haze(lit, horizonAir(scene.sky, p.screenX), p.z, 0.01), mist, valleyMist);
    };
    return photograph(renderLandscape(scene), 1405, 0.010, 0.22);
}

}  // namespace mediagen
