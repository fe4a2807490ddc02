#include "tools/mediagen/art/StarsAndStripes.h"

#include <cmath>
#include <numbers>

namespace mediagen {

namespace {

const Rgb kRed = hex(0xB22234);
const Rgb kWhite = hex(0xFFFFFF);
const Rgb kBlue = hex(0x3C3B6E);

// In units of the hoist: the canton spans seven stripes and 2/5 of the fly;
// stars sit on a grid of nine rows, alternately six and five.
constexpr double kCantonHeight = 7.0 / 13.0;
constexpr double kCantonWidth = 0.76;
constexpr double kRowStep = 0.054;
constexpr double kColumnStep = 0.063;
constexpr double kStarRadius = 0.0616 / 2;

// Inside a five-pointed star of outer radius r centred at the origin, one
// point upwards (y grows downwards).
bool insideStar(double x, double y, double r) {
    const double distance = std::hypot(x, y);
    if (distance > r) return false;
    constexpr double kInner = 0.381966;  // inner to outer radius of a regular star
    const double angle = std::atan2(x, -y);  // 0 at the top point
    const double sector = 2 * std::numbers::pi / 5;
    double a = std::fmod(angle + sector * 10, sector);
    if (a > sector / 2) a = sector - a;
    // The star's edge between a point (a = 0, radius 1) and a notch
    // (a = sector / 2, radius kInner), as a straight line in the plane.
    const double px = 0, py = 1;
    const double qx = kInner * std::sin(sector / 2), qy = kInner * std::cos(sector / 2);
    const double sx = distance / r * std::sin(a), sy = distance / r * std::cos(a);
    const double cross = (qx - px) * (sy - py) - (qy - py) * (sx - px);
    return cross <= 0;
}

bool onStar(double x, double y) {
    for (int row = 0; row < 9; ++row) {
        const bool longRow = row % 2 == 0;
        const double cy = kRowStep * (row + 1);
        for (int col = 0; col < (longRow ? 6 : 5); ++col) {
            const double cx = kColumnStep * (longRow ? 2 * col + 1 : 2 * col + 2);
            if (std::fabs(x - cx) < kStarRadius && std::fabs(y - cy) < kStarRadius &&
                insideStar(x - cx, y - cy, kStarRadius))
                return true;
        }
    }
    return false;
}

}  // namespace

Rgb flagCloth(double u, double v) {
    const double x = u * kFlagAspect;
    if (v < kCantonHeight && x < kCantonWidth) return onStar(x, v) ? kWhite : kBlue;
    const int stripe = static_cast<int>(std::floor(v * 13));
    return stripe % 2 == 0 ? kRed : kWhite;
}

}  // namespace mediagen
