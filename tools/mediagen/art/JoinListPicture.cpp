#include "tools/mediagen/art/JoinListPicture.h"

#include <cmath>
#include <numbers>

#include "tools/mediagen/art/Painter.h"
#include "tools/mediagen/art/Shapes.h"
#include "tools/mediagen/core/Random.h"

namespace mediagen {

namespace {

constexpr double kGlobeX = 80.5, kGlobeY = 100, kGlobeR = 58;

void paintStars(Painter& p) {
    Random random(61);
    for (int i = 0; i < 70; ++i) {
        const double x = random.uniform(0, kJoinListWidth), y = random.uniform(0, kJoinListHeight);
        const double r = random.uniform(0.35, 0.9);
        const double bright = random.uniform(0.25, 0.8);
        p.fill([=](double px, double py) { return shapes::circle(px, py, x, y, r); },
               hex(0x9CC4FF) * bright);
    }
}

void paintGlobe(Painter& p) {
    using namespace shapes;
    // Halo of light around the globe.
    p.fill([](double x, double y) { return circle(x, y, kGlobeX, kGlobeY, kGlobeR + 14); },
           [](double x, double y) {
               const double d = (std::hypot(x - kGlobeX, y - kGlobeY) - kGlobeR) / 14;
               return hex(0x1E5BD8) * (0.45 * std::pow(clamp01(1 - d), 2));
           });
    auto sphere = [](double x, double y) { return circle(x, y, kGlobeX, kGlobeY, kGlobeR); };
    p.fill(sphere, [](double x, double y) {
        const double nx = (x - kGlobeX) / kGlobeR, ny = (y - kGlobeY) / kGlobeR;
        const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
        const double light = clamp01(-0.45 * nx - 0.55 * ny + 0.7 * nz);
        return mix(hex(0x020A2A), hex(0x2F7BFF), light) + hex(0x9FD0FF) * std::pow(light, 12) * 0.6;
    });
    // Lines of latitude and longitude on the sphere, tilted slightly.
    const double tilt = 0.35;
    p.fill([=](double x, double y) {
        const double nx = (x - kGlobeX) / kGlobeR, ny = (y - kGlobeY) / kGlobeR;
        const double r2 = nx * nx + ny * ny;
        if (r2 >= 1) return 1.0;
        const double nz = std::sqrt(1 - r2);
        const double ry = ny * std::cos(tilt) - nz * std::sin(tilt);
        const double rz = ny * std::sin(tilt) + nz * std::cos(tilt);
        const double latitude = std::asin(std::clamp(ry, -1.0, 1.0));
        const double longitude = std::atan2(nx, rz) + 0.3;
        constexpr double kStep = std::numbers::pi / 6;
        const double dLat = std::fabs(std::remainder(latitude, kStep)) * kGlobeR;
        const double dLon = std::fabs(std::remainder(longitude, kStep)) * kGlobeR * std::sqrt(1 - ry * ry);
        const double back = rz < 0 ? 1 : 0;
        return std::min(dLat, dLon) - 0.55 + back * 10;
    }, [](double x, double y) {
        const double light = clamp01(1 - std::hypot(x - (kGlobeX - 20), y - (kGlobeY - 25)) / 90);
        return mix(hex(0x2C6BE0), hex(0xB8DCFF), light);
    }, 0.8);
    // A ring of orbit around it.
    p.fill([](double x, double y) {
        return std::fabs(ellipse(x, y, kGlobeX, kGlobeY + 6, kGlobeR + 16, 17)) - 0.8 +
               ((y < kGlobeY + 6 && circle(x, y, kGlobeX, kGlobeY, kGlobeR) < 0) ? 10 : 0);
    }, hex(0x7FB2FF), 0.9);
}

void paintLetter(Painter& p) {
    using namespace shapes;
    constexpr double left = 26, top = 206, right = 136, bottom = 278;
    p.fill([](double x, double y) { return box(x, y, left, top, right, bottom, 3) - 8; },
           hex(0x1F5BD8), 0.18);
    p.fill([](double x, double y) { return box(x, y, left, top, right, bottom, 3); },
           [](double x, double y) {
               return mix(hex(0x2A64D6), hex(0x081C58), clamp01((x - left + y - top) / 180));
           });
    // The flap and the folds, as lighter lines.
    p.fill([](double x, double y) {
        const double flap = std::min(segment(x, y, left + 3, top + 3, 81, 247, 2.2),
                                     segment(x, y, 81, 247, right - 3, top + 3, 2.2));
        const double folds = std::min(segment(x, y, left + 3, bottom - 3, 66, 236, 1.4),
                                      segment(x, y, right - 3, bottom - 3, 96, 236, 1.4));
        return std::min(flap, folds);
    }, hex(0x9CCBFF));
    p.fill([](double x, double y) { return std::fabs(box(x, y, left, top, right, bottom, 3)) - 1.1; },
           hex(0x7DB4FF));
    // A seal where the flap closes.
    p.fill([](double x, double y) { return circle(x, y, 81, 247, 7); },
           [](double x, double y) { return mix(hex(0xCFE6FF), hex(0x3C7CF0), clamp01(std::hypot(x - 78, y - 244) / 10)); });
}

}  // namespace

gfx::Bitmap joinListPicture() {
    Painter p(kJoinListWidth, kJoinListHeight);
    paintStars(p);
    paintGlobe(p);
    paintLetter(p);
    return p.flatten(hex(0x000000));
}

}  // namespace mediagen
