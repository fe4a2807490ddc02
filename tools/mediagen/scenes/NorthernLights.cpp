/*
 * Layers a night sky in order, first the base, then stars, then aurora, and moves the canvas into
 * renderLandscape with a terrain that holds a lake. The aurora only adds light, so whatever was
 * painted before it still shows through. Its shape comes from noise sampled afresh at each pixel,
 * with no state kept between columns.
 */
#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

namespace {

// Curtains of aurora: a bright, sharp lower edge wandering across the sky,
// fading upwards from green into violet, combed into vertical rays.
void paintAurora(Canvas& canvas, const Noise& noise, double horizonY) {
    // Rows are not clipped to the canvas here, so horizonY must not exceed its height.
    for (int y = 0; y < static_cast<int>(horizonY); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            Rgb light;
            for (int curtain = 0; curtain < 2; ++curtain) {
                const double edge = 250 + curtain * 70 + 110 * noise.fbm(x * 0.0025 + curtain * 7, curtain * 3.1, 4);
                const double above = edge - y;
                // Light dies within a few pixels below the edge but lingers above it. With the
                // first curtain's edge at 250, row 255 and row 140 both get 0.37, and row 140 is
                // already about 71 percent violet.
                const double fall = above < 0 ? std::exp(above / 5) : std::exp(-above / (110 + curtain * 40));
                // The noise changes far faster with x than with y, which draws it out into nearly
                // upright, slightly slanting rays.
                const double rays = clamp01(0.35 + 0.9 * noise.fbm(x * 0.035 + y * 0.004, curtain * 11.0, 3) + 0.3);
                const double strength = (curtain == 0 ? 0.75 : 0.45) * fall * rays *
                                        smoothstep(-0.3, 0.2, noise.fbm(x * 0.004 + 20, curtain * 5.0, 3));
                const Rgb colour = mix(hex(0x38F08A), hex(0x9A48D0), smoothstep(0, 170, above));
                light += colour * strength;
            }
            canvas.at(x, y) += light;
        }
}

}  // namespace

// The aurora over dark mountains, doubled in a still lake.
gfx::Bitmap northernLights() {
    const Noise relief(701);
    const Noise sky(702);
    Landscape scene = landscapeAt(470, 1.0);
    scene.camera.farZ = 300;
    scene.sky = {.horizonY = 470, .height = kPhotoHeight, .zenith = hex(0x02050F), .horizon = hex(0x0C1C30),
                 .gradientPower = 0.6, .sunX = 512, .sunY = 900, .glowColour = hex(0x000000), .glowStrength = 0};
    Canvas canvas = renderSky(scene);
    paintStars(canvas, 703, 1400, 470);
    paintAurora(canvas, sky, 470);
    scene.terrain.waterLevel = 0.0;
    scene.terrain.height = [&](double x, double z) {
        const double width = 12 + z * 0.5;
        // The basin widens with distance and closes between z = 70 and 110. At z = 20 its width is
        // 22, so the shore, where 3 - 9 * lake reaches 0, lies near x = 23 before erosion.
        const double lake = std::exp(-(x * x) / (width * width)) * smoothstep(110, 70, z);
        const double peaks = relief.ridged(x * 0.03, z * 0.03, 8);
        return 22 * peaks * peaks * smoothstep(25, 80, z) + 4 * relief.eroded(x * 0.06, z * 0.06, 7) + 3 - 9 * lake;
    };
    const Light light{Direction::normalised(0, 1, 0.2), hex(0x30C080) * 0.05, hex(0x203048) * 0.35, hex(0x000000)};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const Rgb air = horizonAir(scene.sky, p.screenX);
        if (p.water) return haze(hex(0x01030A), air, p.z, 0.005);
        const double snow = smoothstep(9, 12, p.ground) * smoothstep(0.5, 0.7, p.ny);
        return haze(illuminate(p, light, mix(hex(0x30343A), hex(0xC8D4E8), snow)), air, p.z, 0.008);
    };
    scene.water = {.seed = 704, .rippleScale = 5, .rippleStrength = 0.002, .elongation = 5};
    return photograph(renderLandscape(scene, std::move(canvas)), 705, 0.013, 0.28);
}

}  // namespace mediagen
