#include "tools/mediagen/art/Flag.h"

#include <cmath>
#include <numbers>

#include "tools/mediagen/art/StarsAndStripes.h"
#include "tools/mediagen/core/Supersample.h"

namespace mediagen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kFlyLength = 160;
constexpr double kHoist = kFlyLength / kFlagAspect;
constexpr double kFlagLeft = 7.5;
constexpr double kFlagTop = 13;
constexpr double kPoleLeft = 3.5;
constexpr double kPoleRight = 7.5;
constexpr double kPoleTop = 9;
constexpr double kFinialX = 5.5;
constexpr double kFinialY = 6;
constexpr double kFinialRadius = 3.6;

// The cloth's wave: waves run from the hoist to the free end and grow as
// they go, the pole holding the hoist still.
struct Wave {
    double phase;

    double amplitude(double u) const { return std::pow(u, 0.85); }
    double angle(double u) const { return kTwoPi * 1.3 * u - phase; }
    // Sideways shift of the cloth in pixels.
    double lift(double u) const {
        return amplitude(u) * (6.0 * std::sin(angle(u)) + 1.2 * std::sin(2 * angle(u) + 0.7));
    }
    // Light on the folds: the slope of the depth wave towards the viewer.
    double light(double u) const {
        const double slope = amplitude(u) * std::cos(angle(u) + 0.9) + 0.25 * u * std::cos(2 * angle(u) + 1.6);
        return 0.86 + 0.32 * slope;
    }
};

Rgb poleColour(double x, double y) {
    const double dx = (x - kFinialX) / kFinialRadius;
    const double dy = (y - kFinialY) / kFinialRadius;
    if (dx * dx + dy * dy <= 1) {
        // A gilded ball lit from the upper left.
        const double light = clamp01(0.55 - 0.45 * dx - 0.45 * dy + 0.25 * std::sqrt(std::max(0.0, 1 - dx * dx - dy * dy)));
        return mix(hex(0x5A4210), hex(0xFFE9A0), light);
    }
    if (x >= kPoleLeft && x < kPoleRight && y >= kPoleTop) {
        const double across = (x - kPoleLeft) / (kPoleRight - kPoleLeft);
        const double light = std::sin(across * std::numbers::pi * 0.9 + 0.3);
        return mix(hex(0x3C3C40), hex(0xD8D8DC), light);
    }
    return {};
}

}  // namespace

gfx::Bitmap flagFrame(int frame) {
    const Wave wave{kTwoPi * frame / kFlagFrames};
    return supersample(kFlagFrameWidth, kFlagFrameHeight, 4, [&](double x, double y) {
        const double u = (x - kFlagLeft) / kFlyLength;
        if (u >= 0 && u < 1) {
            const double v = (y - kFlagTop - wave.lift(u)) / kHoist;
            if (v >= 0 && v < 1) return flagCloth(u, v) * wave.light(u);
        }
        return poleColour(x, y);
    });
}

gfx::Bitmap flagStrip() {
    gfx::Bitmap strip(kFlagFrameWidth * kFlagFrames, kFlagFrameHeight);
    for (int k = 0; k < kFlagFrames; ++k) {
        const gfx::Bitmap frame = flagFrame(k);
        strip.copyFrom(frame, frame.bounds(), frame.bounds().offset(k * kFlagFrameWidth, 0));
    }
    return strip;
}

gfx::Bitmap smallFlag() {
    constexpr double kWidth = 19;
    constexpr double kHeight = 10;
    return supersample(20, 12, 4, [](double x, double y) {
        if (x >= kWidth || y >= kHeight) return Rgb{};
        return flagCloth(x / kWidth, y / kHeight) * (0.94 + 0.08 * std::sin(x * 0.5));
    });
}

}  // namespace mediagen
