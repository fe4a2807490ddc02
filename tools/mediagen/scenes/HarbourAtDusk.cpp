/*
 * Builds the view in two stages. The sky canvas gets its stars and two rows of towers as flat
 * pixels, then renderLandscape takes it over together with an all-water foreground, so the towers
 * must be finished before the move. One Random runs through both rows, and a changed draw in the
 * far row reshapes the near one too.
 */
#include <cmath>

#include "tools/mediagen/core/Random.h"
#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

namespace {

// One row of towers along the waterfront: dark blocks with lit windows.
void paintSkyline(Canvas& canvas, Random& random, double baseY, double maxHeight, Rgb wall, double windowLight,
                  double haze, Rgb air) {
    double x = random.uniform(-40, 0);
    while (x < canvas.width()) {
        const double w = random.uniform(22, 64);
        // Towers peak around column 540 and shrink to either side: one centred at 190 has bias
        // 0.5, so with maxHeight 260 it stands 62.5 to 160 pixels tall.
        const double centreBias = 1 - std::fabs(x + w / 2 - 540) / 700;
        const double h = 30 + maxHeight * centreBias * (0.25 + 0.75 * std::pow(random.uniform(), 1.5));
        const Rgb facade = mix(wall * random.uniform(0.8, 1.2), air, haze);
        const int left = static_cast<int>(x), right = static_cast<int>(x + w);
        const int top = static_cast<int>(baseY - h);
        const double lit = random.uniform(0.15, 0.55);
        for (int py = std::max(0, top); py < static_cast<int>(baseY); ++py)
            for (int px = std::max(0, left); px < std::min(right, canvas.width()); ++px) {
                Rgb c = facade;
                const int wx = (px - left) % 7, wy = (py - top) % 9;
                if (wx >= 2 && wx <= 4 && wy >= 3 && wy <= 6 && px - left > 2 && right - px > 3) {
                    // Whether a window is lit is fixed per window, not per pixel.
                    std::uint64_t key = static_cast<std::uint64_t>((px - left) / 7) * 73856093u ^
                                        static_cast<std::uint64_t>((py - top) / 9) * 19349663u ^
                                        static_cast<std::uint64_t>(left) * 83492791u;
                    key = (key ^ (key >> 13)) * 0x5bd1e995u;
                    const double u = static_cast<double>((key >> 8) & 0xFFFF) / 65536.0;
                    // The hash, not random, decides this, so windows never disturb the sequence
                    // that shapes the towers. The value u also sets the tint: with lit at 0.4, u =
                    // 0.1 lies a quarter of the way to the paler colour.
                    if (u < lit) c = mix(mix(hex(0xFFD890), hex(0xFFF2D0), u / lit) * windowLight, air, haze);
                }
                canvas.at(px, py) = c;
            }
        // The second draw is made just for tall towers, as && stops early; altering the height
        // test shifts the draws that follow.
        if (h > maxHeight * 0.7 && random.uniform() < 0.6) {
            const int mast = left + static_cast<int>(w / 2);
            for (int py = top - 30; py < top; ++py) canvas.blend(mast, py, facade, 0.9);
            for (int py = top - 33; py < top - 29; ++py)
                for (int px = mast - 1; px <= mast + 1; ++px) canvas.blend(px, py, hex(0xFF3020) * 1.5, 0.9);
        }
        x += w + random.uniform(-6, 4);
    }
}

}  // namespace

// A city's towers lighting up across the harbour as the sky turns violet.
gfx::Bitmap harbourAtDusk() {
    Landscape scene = landscapeAt(470, 1.0);
    scene.camera.farZ = 200;
    scene.sky = {.horizonY = 470, .height = kPhotoHeight, .zenith = hex(0x1A2050), .horizon = hex(0xF09058),
                 .gradientPower = 0.7, .sunX = 300, .sunY = 520, .glowColour = hex(0xFF8850),
                 .glowRadius = 300, .glowStrength = 0.6, .horizonGlowWidth = 0.05, .horizonGlow = hex(0xFFB070)};
    scene.clouds = {{.seed = 803, .altitude = 4, .scale = 0.15, .stretch = 4, .coverage = 0.35,
                     .softness = 0.3, .lit = hex(0xFF9870), .shade = hex(0x40305A), .opacity = 0.85, .sunLight = 1.2}};
    Canvas sky = renderSky(scene);
    // Passing 150 rather than the horizon keeps the stars in the top rows, at full strength only
    // down to row 30.
    paintStars(sky, 806, 120, 150);
    Random random(807);
    const Rgb air = horizonAir(scene.sky, 512);
    // The hazier far row goes first, because the nearer one overwrites its pixels.
    paintSkyline(sky, random, 466, 150, hex(0x3A3A5A), 0.7, 0.55, air);
    paintSkyline(sky, random, 470, 260, hex(0x181A2C), 1.1, 0.1, air);
    scene.terrain.waterLevel = 0.0;
    // Ground at -1 lies below the water level of 0 everywhere, so the foreground is all sea.
    scene.terrain.height = [](double, double) { return -1.0; };
    scene.terrain.shade = [&](const SurfacePoint& p) { return haze(hex(0x0A0C1C), air, p.z, 0.01); };
    scene.water = {.seed = 804, .rippleScale = 3, .rippleStrength = 0.012, .elongation = 7};
    return photograph(renderLandscape(scene, std::move(sky)), 805, 0.012, 0.28);
}

}  // namespace mediagen
