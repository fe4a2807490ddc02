/*
 * Sets up a camera, sky, clouds, height function and shading function for one landscape, renders
 * it and passes the canvas to photograph. The height and shade lambdas hold references to local
 * noise, light and zones, so rendering has to happen before the function returns.
 */
#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

// A still mountain lake at midday, the peaks mirrored in it.
gfx::Bitmap alpineLake() {
    const Noise relief(201);
    const Noise texture(202);
    Landscape scene = landscapeAt(390, 1.2);
    scene.camera.farZ = 260;
    scene.sky = {.horizonY = 390, .height = kPhotoHeight, .zenith = hex(0x1F5FB4), .horizon = hex(0xCFE2F4),
                 .gradientPower = 0.5, .sunX = 900, .sunY = -300, .glowColour = hex(0xFFF1D6),
                 .glowRadius = 500, .glowStrength = 0.25};
    scene.clouds = {{.seed = 203, .altitude = 3, .scale = 0.3, .stretch = 1.6, .coverage = 0.36,
                     .softness = 0.16, .lit = hex(0xFFFFFF), .shade = hex(0x98A6BC), .opacity = 0.95}};
    scene.terrain.waterLevel = 0.0;
    scene.terrain.height = [&](double x, double z) {
        const double peaks = relief.ridged(x * 0.028, z * 0.028 + 5, 9);
        const double slopes = relief.eroded(x * 0.06 + 2, z * 0.06, 8);
        const double width = 9 + z * 0.45;
        // A Gaussian trough along x = 0 that widens with distance, to 18 units at z = 20, and
        // fades out between z = 60 and 100.
        const double lake = std::exp(-(x * x) / (width * width)) * smoothstep(100, 60, z);
        // In the middle of the lake the last terms give 3.5 - 9 = -5.5, below the water level of
        // 0. Squaring the ridges flattens the low ones; they rise only beyond z = 20, which keeps
        // the foreground low.
        return 30 * peaks * peaks * smoothstep(20, 80, z) + 5 * slopes + 3.5 - 9 * lake;
    };
    const Light light{Direction::normalised(0.5, 0.75, -0.35), hex(0xFFF3DF) * 1.25, hex(0x7FA6E0) * 0.5,
                      hex(0x53603A) * 0.25};
    const Zones zones{.rock = hex(0x7A7570), .rockDark = hex(0x4E4A46), .grass = hex(0x5E8236),
                      .forest = hex(0x1E3A22), .snowLine = 13, .treeLine = 8};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        if (p.water) return haze(hex(0x143A3A), horizonAir(scene.sky, p.screenX), p.z, 0.008);
        Rgb albedo = mountainAlbedo(p, texture, zones);
        // Pebbles along the shore.
        albedo = mix(albedo, hex(0x8A8270), smoothstep(0.8, 0.1, p.ground) * 0.8);
        return haze(illuminate(p, light, albedo), horizonAir(scene.sky, p.screenX), p.z, 0.008, p.ground, 0.05);
    };
    scene.water = {.seed = 204, .rippleScale = 5, .rippleStrength = 0.004, .elongation = 4};
    return photograph(renderLandscape(scene), 205, 0.009, 0.2);
}

}  // namespace mediagen
