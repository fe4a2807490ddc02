#include <cmath>

#include "tools/mediagen/core/Noise.h"
#include "tools/mediagen/render/Finish.h"
#include "tools/mediagen/render/Landscape.h"
#include "tools/mediagen/render/Lighting.h"
#include "tools/mediagen/scenes/Photographs.h"

namespace mediagen {

// Snow peaks catching the first pink light above a valley still in shadow.
gfx::Bitmap mountainsAtDawn() {
    const Noise relief(101);
    const Noise detail(102);
    Landscape scene;
    scene.camera = {.x = 3, .height = 2.2, .focal = 950, .horizonY = 440, .nearZ = 1, .farZ = 260};
    scene.sky = {.horizonY = 440, .height = 768, .zenith = hex(0x27406F), .horizon = hex(0xE9B79A),
                 .gradientPower = 0.55, .sunX = 160, .sunY = 450, .sunRadius = 0,
                 .glowColour = hex(0xFFB27A), .glowRadius = 260, .glowStrength = 0.45,
                 .horizonGlowWidth = 0.06, .horizonGlow = hex(0xF6C29C)};
    scene.clouds = {{.seed = 103, .altitude = 6, .scale = 0.06, .stretch = 2.2, .coverage = 0.32,
                     .softness = 0.25, .lit = hex(0xFFD2B8), .shade = hex(0x7E6F8E), .opacity = 0.85}};
    scene.terrain.height = [&](double x, double z) {
        const double massif = relief.ridged(x * 0.018 + 3.1, z * 0.018, 8);
        const double rise = smoothstep(8, 70, z);
        const double hills = relief.eroded(x * 0.06, z * 0.06 + 11, 7);
        return 26 * massif * massif * rise + 2.4 * hills + 1.0 * rise;
    };
    const Light light{Direction::normalised(-0.75, 0.22, 0.45), hex(0xFFB48A) * 1.5,
                      hex(0x6C7FB2) * 0.55, hex(0x4A3A48) * 0.3};
    const Rgb air = hex(0xC7A9B4);
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const double speckle = detail.fbm(p.x * 0.9, p.z * 0.9, 4);
        const double snowLine = 7.0 + speckle * 4;
        const double snow = smoothstep(snowLine, snowLine + 1.5, p.height) * smoothstep(0.45, 0.7, p.ny);
        const double forest = smoothstep(4.5, 2.5, p.height) * smoothstep(0.7, 0.85, p.ny);
        Rgb albedo = mix(hex(0x6B625C), hex(0x4A4440), clamp01(speckle + 0.5));
        albedo = mix(albedo, hex(0x25301F), forest);
        albedo = mix(albedo, hex(0xF4F6FA), snow);
        return haze(illuminate(p, light, albedo), air, p.z, 0.011, p.height, 0.08);
    };
    return finish(renderLandscape(scene), {.seed = 104, .grain = 0.012, .vignette = 0.25});
}

}  // namespace mediagen
