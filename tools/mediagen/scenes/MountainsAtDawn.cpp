#include <algorithm>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

// Snow peaks catching the first pink light above a valley still in shadow.
gfx::Bitmap mountainsAtDawn() {
    const Noise relief(101);
    const Noise texture(102);
    Landscape scene = landscapeAt(430, 5.0);
    scene.camera.farZ = 300;
    scene.sky = {.horizonY = 430, .height = kPhotoHeight, .zenith = hex(0x22386A), .horizon = hex(0xEDB99C),
                 .gradientPower = 0.55, .sunX = 60, .sunY = 440, .glowColour = hex(0xFFA872),
                 .glowRadius = 300, .glowStrength = 0.5, .horizonGlowWidth = 0.05, .horizonGlow = hex(0xF7C7A4)};
    scene.clouds = {{.seed = 103, .altitude = 5, .scale = 0.22, .stretch = 3, .coverage = 0.34,
                     .softness = 0.3, .lit = hex(0xFFC9B0), .shade = hex(0x6E6488), .opacity = 0.8, .sunLight = 1.2}};
    scene.terrain.height = [&](double x, double z) {
        const double massif = relief.eroded(x * 0.016 + 3.1, z * 0.016, 11) + 0.25;
        const double crests = relief.ridged(x * 0.05, z * 0.05, 6);
        const double rise = smoothstep(25, 110, z);
        const double hills = relief.eroded(x * 0.05, z * 0.05 + 11, 9);
        return (70 * std::max(0.0, massif) + 8 * crests) * rise + 5.0 * hills;
    };
    const Light light{Direction::normalised(-0.8, 0.2, 0.4), hex(0xFFAE84) * 1.6, hex(0x6477AE) * 0.7,
                      hex(0x4A3A48) * 0.25};
    const Zones zones{.grass = hex(0x4C5A36), .forest = hex(0x1F2B1E), .snowLine = 9, .treeLine = 5};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        // Only the heights catch the first light; the valley is still in the shadow of the hills behind us.
        Light dawn = light;
        dawn.sunColour = light.sunColour * smoothstep(7, 16, p.ground + 3 * texture.at(p.x * 0.1, p.z * 0.1));
        const Rgb lit = illuminate(p, dawn, mountainAlbedo(p, texture, zones));
        return haze(lit, horizonAir(scene.sky, p.screenX) * 0.95, p.z, 0.012, p.ground, 0.06);
    };
    return photograph(renderLandscape(scene), 104, 0.010, 0.25);
}

}  // namespace mediagen
