/*
 * Renders farmland by giving renderLandscape a height function for the hills and a shade function
 * for their surface. Shading picks a crop from a point's x and z, dims the sunlight in patches,
 * then fades the result into the air at the horizon. Both functions refer to locals of greenHills,
 * so rendering must finish before it returns.
 */
#include <cmath>

#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/scenes/SceneKit.h"

namespace mediagen {

namespace {

// A patchwork of fields: the plane cut into warped cells, each its own crop.
Rgb fieldColour(const Noise& noise, double x, double z) {
    const double wx = x + 6 * noise.fbm(x * 0.03, z * 0.03, 3);
    const double wz = z + 6 * noise.fbm(x * 0.03 + 9, z * 0.03, 3);
    // Floor comes before the cast for the sake of negative coordinates: -0.2 has to land in cell
    // -1, or fx would leave the range 0 to 1.
    const auto cellX = static_cast<long>(std::floor(wx / 4.5));
    const auto cellZ = static_cast<long>(std::floor(wz / 3.5));
    const double pick = 0.5 + 0.5 * noise.at(cellX * 3.71 + 0.5, cellZ * 2.93 + 0.5);
    const double fx = wx / 4.5 - cellX, fz = wz / 3.5 - cellZ;
    // Distance to the nearest field edge in ground units. With fx = 0.02 it is 0.09, giving about
    // 14 percent crop over hedge green.
    const double hedge = std::min(std::min(fx, 1 - fx) * 4.5, std::min(fz, 1 - fz) * 3.5);
    Rgb crop = pick < 0.55 ? mix(hex(0x5E9E32), hex(0x7DB840), pick / 0.55)
             : pick < 0.7 ? hex(0xE4D23C)
             : pick < 0.85 ? hex(0xA8A050)
                           : hex(0x8A6A44);
    return mix(hex(0x2A4A1C), crop, smoothstep(0.05, 0.22, hedge));
}

}  // namespace

// Summer patchwork countryside under towering white clouds.
gfx::Bitmap greenHills() {
    const Noise relief(1901);
    const Noise texture(1902);
    Landscape scene = landscapeAt(330, 6);
    scene.camera.farZ = 320;
    // This replaces the whole sky set by landscapeAt, so horizonY is repeated and must match the
    // camera's.
    scene.sky = {.horizonY = 330, .height = kPhotoHeight, .zenith = hex(0x2A68BC), .horizon = hex(0xCDE0F0),
                 .gradientPower = 0.55, .sunX = -500, .sunY = -200, .glowColour = hex(0xFFFFFF),
                 .glowRadius = 400, .glowStrength = 0.2};
    scene.clouds = {{.seed = 1903, .altitude = 2.0, .scale = 0.45, .stretch = 1.3, .coverage = 0.42,
                     .softness = 0.12, .octaves = 8, .lit = hex(0xFFFFFF), .shade = hex(0x8C9AB4), .opacity = 1.0}};
    scene.terrain.height = [&](double x, double z) {
        return 6 * relief.fbm(x * 0.025, z * 0.025, 6) + 1.5 * relief.fbm(x * 0.08, z * 0.08, 4);
    };
    const Light light{Direction::normalised(-0.5, 0.7, -0.2), hex(0xFFF6E4) * 1.3, hex(0x86A8E0) * 0.45,
                      hex(0x4A6A2A) * 0.2};
    scene.terrain.shade = [&](const SurfacePoint& p) {
        Rgb albedo = fieldColour(texture, p.x, p.z) * (0.9 + 0.2 * texture.at(p.x * 4, p.z * 4));
        // Cloud shadows drifting over the fields.
        Light patchLight = light;
        // Only sunColour is dimmed, to 0.35 at the darkest; the other light terms stay.
        patchLight.sunColour = light.sunColour * (0.35 + 0.65 * smoothstep(-0.05, 0.1, relief.fbm(p.x * 0.03, p.z * 0.03 + 40, 4)));
        return haze(illuminate(p, patchLight, albedo), horizonAir(scene.sky, p.screenX), p.z, 0.009);
    };
    return photograph(renderLandscape(scene), 1905, 0.009, 0.2);
}

}  // namespace mediagen
