#include <cmath>

#include "tools/mediagen/core/Random.h"
#include "tools/mediagen/render/Plants.h"
#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

namespace {

// A forked bolt as a jagged walk from the cloud base to the ground, drawn as
// a bright core in a wide glow.
void paintLightning(Canvas& canvas, std::uint64_t seed, double x, double top, double bottom) {
    Random random(seed);
    double y = top;
    while (y < bottom) {
        const double nx = x + random.uniform(-7, 7);
        const double ny = y + random.uniform(4, 12);
        const int steps = 24;
        for (int i = 0; i < steps; ++i) {
            const double px = x + (nx - x) * i / steps, py = y + (ny - y) * i / steps;
            for (int gy = -14; gy <= 14; ++gy)
                for (int gx = -14; gx <= 14; ++gx) {
                    const int cx = static_cast<int>(px) + gx, cy = static_cast<int>(py) + gy;
                    if (cx < 0 || cy < 0 || cx >= canvas.width() || cy >= canvas.height()) continue;
                    const double d = std::hypot(cx + 0.5 - px, cy + 0.5 - py);
                    const double glow = 0.004 * std::exp(-d / 5);
                    const double core = 0.25 * clamp01(1.2 - d);
                    canvas.at(cx, cy) += hex(0xD8E0FF) * (glow + core);
                }
        }
        x = nx;
        y = ny;
    }
}

}  // namespace

// A thunderstorm rolling over wheat, the last sunlight under its edge.
gfx::Bitmap stormOverPlains() {
    const Noise relief(1101);
    const Noise texture(1102);
    Landscape scene = landscapeAt(470, 1.6);
    scene.camera.farZ = 400;
    scene.sky = {.horizonY = 470, .height = kPhotoHeight, .zenith = hex(0x1E222C), .horizon = hex(0xF0CF92),
                 .gradientPower = 0.35, .sunX = 180, .sunY = 455, .glowColour = hex(0xFFC27A),
                 .glowRadius = 200, .glowStrength = 0.7, .horizonGlowWidth = 0.03, .horizonGlow = hex(0xFFD49A)};
    scene.clouds = {{.seed = 1103, .altitude = 2.4, .scale = 0.16, .stretch = 1.6, .coverage = 0.88,
                     .softness = 0.3, .octaves = 8, .lit = hex(0x7E8696), .shade = hex(0x22252E), .opacity = 1.0,
                     .sunLight = 0.5, .horizonFade = 0.025}};
    Canvas sky = renderSky(scene);
    paintLightning(sky, 1104, 720, 150, 468);
    auto height = [&](double x, double z) {
        return 1.0 * relief.fbm(x * 0.03, z * 0.03, 6) + 0.05 * texture.at(x * 3, z * 3);
    };
    scene.terrain.height = height;
    // Shafts of sun through gaps in the cloud, as broad moving patches.
    auto sunPatch = [&](double x, double z) { return smoothstep(-0.15, 0.15, relief.fbm(x * 0.05 + 3, z * 0.05, 4)); };
    const Light light{Direction::normalised(-0.6, 0.12, 0.8), hex(0xFFC880) * 1.6, hex(0x5A6070) * 0.8,
                      hex(0x403018) * 0.2};
    const Rgb air = horizonAir(scene.sky, kPhotoWidth / 2.0) * 0.85;
    scene.terrain.shade = [&](const SurfacePoint& p) {
        const double stalks = texture.fbm(p.x * 4, p.z * 4, 3);
        const Rgb wheat = mix(hex(0xA07A34), hex(0xE0BC62), clamp01(0.5 + stalks));
        Light patchLight = light;
        patchLight.sunColour = light.sunColour * (0.1 + 1.3 * sunPatch(p.x, p.z));
        return haze(illuminate(p, patchLight, wheat), horizonAir(scene.sky, p.screenX) * 0.85, p.z, 0.01);
    };
    Canvas canvas = renderLandscape(scene, std::move(sky));
    // Ears of wheat on their stalks, close enough to see one by one, bowing
    // away from the wind.
    const Projection view{scene.camera, kPhotoWidth};
    const double earTop = 0.95;
    forEachPlant(view, {.seed = 1106, .spacing = 0.05, .nearZ = 1.0, .farZ = 20}, [&](double x, double z, Random& r) {
        const double ground = height(x, z);
        const double top = ground + earTop * r.uniform(0.85, 1.05);
        const double bow = r.uniform(0.01, 0.05);
        const double lit = 0.4 + 1.3 * sunPatch(x, z) * r.uniform(0.6, 1.1);
        const Rgb straw = mix(hex(0xA07A34), hex(0xE8C46A), r.uniform()) * lit;
        const double fade = smoothstep(20, 8, z);
        const double earX = view.x(x + bow, z), earY = view.y(top, z);
        paintStroke(canvas, view.x(x, z), view.y(ground, z), earX, earY, view.size(0.006, z), view.size(0.004, z),
                    haze(straw * 0.7, air, z, 0.01), fade);
        const double length = view.size(0.08, z);
        paintStroke(canvas, earX, earY, earX + length * 0.2, earY - length, view.size(0.016, z),
                    view.size(0.006, z), haze(straw, air, z, 0.01), fade);
    });
    return photograph(canvas, 1105, 0.012, 0.3, 1.1);
}

}  // namespace mediagen
