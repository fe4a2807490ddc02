/*
 * Renders a terrain of meadow and hills, then paints grass blades and single flowers over the
 * finished canvas. Terrain shading and flower placement share the same density and poppy
 * functions, so the tint of distant ground matches the flowers standing nearer. Both also use one
 * height function, which keeps the plants on the ground. Blades come before flowers, so flower
 * heads cover them.
 */
#include <cmath>

#include "tools/mediagen/render/Plants.h"
#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

namespace {

struct Flower {
    Rgb petals;
    Rgb centre;
    double radius;  // of the head, in ground units
};

const Flower kPoppy{hex(0xC8281C), hex(0x2A1010), 0.026};
const Flower kDaisy{hex(0xF2F0E6), hex(0xE8B020), 0.018};
const Flower kCornflower{hex(0x4A5EC0), hex(0x2A2E70), 0.016};

// Poppies in drifts of their own; daisies and cornflowers mixed in elsewhere.
double poppyShare(const Noise& noise, double x, double z) {
    return smoothstep(-0.15, 0.2, noise.fbm(x * 0.3 + 40, z * 0.3, 3));
}

// For a pick from 0 to 1: with poppies at 0.5, picks below 0.5 are poppies, below 0.85 daisies and
// the rest cornflowers. The references point at constants that last for the whole program.
const Flower& flowerFor(double poppies, double pick) {
    if (pick < poppies) return kPoppy;
    return pick < poppies + (1 - poppies) * 0.7 ? kDaisy : kCornflower;
}

double flowerDensity(const Noise& noise, double x, double z) {
    // Flowers thin out between 25 and 40 units; single heads end at 24, so this fall-off affects
    // only the ground tint.
    return smoothstep(-0.25, 0.35, noise.fbm(x * 0.2, z * 0.2, 3)) * smoothstep(40, 25, z);
}

}  // namespace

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
    // Kept as a local as well as stored in the scene, because the plants below need the ground
    // height again. It refers to relief, which must outlive it.
    auto height = [&](double x, double z) {
        return 1.2 * relief.fbm(x * 0.05, z * 0.05, 5) + 9 * smoothstep(35, 90, z) * (0.6 + relief.fbm(x * 0.02, z * 0.02, 6));
    };
    scene.terrain.height = height;
    const Light light{Direction::normalised(0.45, 0.7, 0.3), hex(0xFFF2DA) * 1.3, hex(0x88A8DC) * 0.45,
                      hex(0x4A6A2A) * 0.2};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        Rgb grass = mix(hex(0x38581E), hex(0x647E32), clamp01(0.5 + 1.5 * texture.fbm(p.x * 3, p.z * 3, 4)));
        // Beyond the single flowers, the meadow is tinted by the kind growing there.
        const double poppies = poppyShare(texture, p.x, p.z);
        // The 0.3 follows the daisy and cornflower split in flowerFor, so change both together.
        const Rgb tint = mix(mix(kDaisy.petals, kCornflower.petals, 0.3), kPoppy.petals, poppies);
        grass = mix(grass, tint, 0.3 * flowerDensity(texture, p.x, p.z) * smoothstep(6, 18, p.z));
        // The hills are wooded: dark crowns with lit tops.
        const double crowns = texture.fbm(p.x * 1.6, p.z * 1.6, 4);
        const Rgb wood = mix(hex(0x1A3418), hex(0x3E5E26), clamp01(0.5 + 1.4 * crowns));
        // Adding crown noise to the height makes the wood's edge ragged, and no trees appear
        // nearer than 25.
        const Rgb albedo = mix(grass, wood, smoothstep(0.0, 1.5, p.ground + 2 * crowns) * smoothstep(25, 45, p.z));
        return haze(illuminate(p, light, albedo), horizonAir(scene.sky, p.screenX), p.z, 0.0045);
    };
    Canvas canvas = renderLandscape(scene);
    const Projection view{scene.camera, kPhotoWidth};
    const Rgb air = horizonAir(scene.sky, kPhotoWidth / 2.0);
    // Grass blades standing up out of the nearest ground.
    forEachPlant(view, {.seed = 1006, .spacing = 0.03, .nearZ = 1.0, .farZ = 7}, [&](double x, double z, Random& r) {
        const double ground = height(x, z);
        const double tall = r.uniform(0.05, 0.18);
        const double lean = r.uniform(-0.07, 0.07);
        const Rgb colour = mix(hex(0x2A4A16), hex(0x8AAA3A), r.uniform()) * 1.1;
        // Fading from z = 5 to 7 hides the end of the blades' range.
        paintStroke(canvas, view.x(x, z), view.y(ground, z), view.x(x + lean, z), view.y(ground + tall, z),
                    view.size(0.004, z), 0.3, haze(colour, air, z, 0.006), smoothstep(7, 5, z));
    });
    forEachPlant(view, {.seed = 1007, .spacing = 0.1, .nearZ = 1.0, .farZ = 24}, [&](double x, double z, Random& r) {
        // Keeps a plant with a probability equal to the density, so 0.25 leaves about one in four.
        if (r.uniform() > flowerDensity(texture, x, z)) return;
        const Flower& flower = flowerFor(poppyShare(texture, x, z), r.uniform());
        const double ground = height(x, z);
        const double top = ground + r.uniform(0.08, 0.2);
        const double lean = r.uniform(-0.03, 0.03);
        const double radius = view.size(flower.radius * r.uniform(0.8, 1.2), z);
        // Reaches zero at the far limit of 24, while the ground tint has finished fading in by 18.
        const double fade = smoothstep(24, 16, z);
        const double headX = view.x(x + lean, z), headY = view.y(top, z);
        if (radius > 1.5)
            paintStroke(canvas, view.x(x, z), view.y(ground, z), headX, headY, view.size(0.004, z), view.size(0.003, z),
                        haze(hex(0x3A5A20), air, z, 0.006), fade);
        const double tilt = r.uniform(0.45, 0.8);  // seen from the side, a head is an ellipse
        // The minimum sizes keep distant heads from vanishing: radius 0.4 with tilt 0.5 is painted
        // as 0.6 by 0.5 instead of 0.4 by 0.2.
        paintDot(canvas, headX, headY, std::max(0.6, radius), std::max(0.5, radius * tilt),
                 haze(flower.petals * 1.15, air, z, 0.006), fade);
        if (radius > 2.5)
            paintDot(canvas, headX, headY - radius * tilt * 0.15, radius * 0.3, radius * tilt * 0.3,
                     haze(flower.centre, air, z, 0.006), fade);
    });
    return photograph(canvas, 1005, 0.009, 0.22);
}

}  // namespace mediagen
