/*
 * Paints the forest straight onto a canvas, with no terrain model or camera. A pale sky goes down
 * first, then seven ranks of trees from farthest to nearest, each covering what stands behind it,
 * and last the sunbeams, added over everything. One value per rank, nearness, sets its ground
 * line, tree size and colour together.
 */
#include <cmath>

#include "tools/mediagen/core/Random.h"
#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

namespace {

// A spruce as stacked, drooping tiers with ragged tips.
bool insideSpruce(const Noise& noise, double x, double y, double cx, double baseY, double height) {
    const double t = (baseY - y) / height;
    if (t < 0 || t > 1) return false;
    if (t < 0.06) return std::fabs(x - cx) < height * 0.012;
    // This is the height of one tier, so each tree has eleven. Within each, tier grows downwards
    // from 0 to 1, widening the branches before they snap back in: at t = 0.5, 5.5 tiers down, the
    // half-width is 0.0775 of the height before noise.
    const double tiers = height / 11;
    const double tier = std::fmod((1 - t) * height / tiers, 1.0);
    const double halfWidth = height * 0.2 * (1 - t) * (0.55 + 0.45 * tier) +
                             height * 0.02 * noise.at(x * 0.35, y * 0.35);
    return std::fabs(x - cx) < halfWidth;
}

}  // namespace

// Ranks of spruce fading into morning fog, light slanting through.
gfx::Bitmap forestInFog() {
    const Noise noise(601);
    Random random(602);
    Canvas canvas(kPhotoWidth, kPhotoHeight);
    const Rgb fog = hex(0xD8DEDA);
    for (int y = 0; y < kPhotoHeight; ++y)
        for (int x = 0; x < kPhotoWidth; ++x)
            canvas.at(x, y) = mix(hex(0xB8C6CC), fog, smoothstep(0, 500, y)) + hex(0xFFF0D0) *
                              (0.25 * std::exp(-std::hypot(x - 820.0, y + 60.0) / 380));
    constexpr int kLayers = 7;
    for (int layer = 0; layer < kLayers; ++layer) {
        // Squaring bunches the far ranks together: at nearness 0.5 baseY is 485 and treeHeight
        // 200, against 380 and 70 for the farthest rank, 800 and 590 for the nearest.
        const double nearness = static_cast<double>(layer) / (kLayers - 1);
        const double baseY = 380 + 420 * nearness * nearness;
        const double treeHeight = 70 + 520 * nearness * nearness;
        const Rgb colour = mix(fog, hex(0x17231C), 0.16 + 0.84 * std::pow(nearness, 1.3));
        auto ground = [&](double x) { return baseY + 18 * (1 + 3 * nearness) * noise.fbm(x * 0.004, layer * 3.7, 3); };
        paintShape(canvas, 0, static_cast<int>(baseY - 90), kPhotoWidth, kPhotoHeight,
                   [&](double x, double y) { return y > ground(x); }, [&](double, double) { return colour; });
        double x = random.uniform(-40, 0);
        while (x < kPhotoWidth + 40) {
            const double h = treeHeight * random.uniform(0.7, 1.15);
            const double base = ground(x) + 4;
            paintShape(canvas, static_cast<int>(x - h * 0.3), static_cast<int>(base - h - 2),
                       static_cast<int>(x + h * 0.3), static_cast<int>(base + 2),
                       [&](double px, double py) { return insideSpruce(noise, px, py, x, base, h); },
                       [&](double, double) { return colour; });
            x += h * random.uniform(0.16, 0.42);
        }
    }
    // Sunbeams: soft rays from the glow at the top right, through the haze.
    for (int y = 0; y < kPhotoHeight; ++y)
        for (int x = 0; x < kPhotoWidth; ++x) {
            const double angle = std::atan2(y + 60.0, x - 820.0);
            // The noise depends on the angle alone, so streaks run straight out from the glow.
            // Cubing deepens the gaps: 0.5 becomes 0.125.
            const double ray = std::pow(clamp01(0.5 + noise.fbm(angle * 22, 5.5, 3) * 1.4), 3);
            const double fade = std::exp(-std::hypot(x - 820.0, y + 60.0) / 700);
            canvas.at(x, y) += hex(0xFFF4DC) * (0.13 * ray * fade);
        }
    return photograph(canvas, 605, 0.012, 0.2, 1.05);
}

}  // namespace mediagen
