/*
 * Builds a sky pixel in layers, gradient, horizon band, glow, then disc, each laid over the result
 * so far, so their order decides what covers what.
 */
#include "tools/mediagen/render/Sky.h"

#include <cmath>

namespace mediagen {

double sunGlow(const SkyLight& sky, double x, double y) {
    const double d = std::hypot(x - sky.sunX, y - sky.sunY);
    return sky.glowStrength * (std::exp(-d / sky.glowRadius) * 0.7 +
                               std::exp(-d / (sky.glowRadius * 0.18)) * 0.6);
}

Rgb skyColour(const SkyLight& sky, double x, double y) {
    // Folding the row first makes the glow and disc mirror too: with the horizon at 400, row 450
    // is read as row 350.
    if (y > sky.horizonY) y = 2 * sky.horizonY - y;
    const double above = clamp01((sky.horizonY - y) / sky.height);
    const double t = std::pow(above / 0.55 > 1 ? 1 : above / 0.55, sky.gradientPower);
    Rgb c = mix(sky.horizon, sky.zenith, t);
    if (sky.horizonGlowWidth > 0) {
        const double band = std::exp(-above / sky.horizonGlowWidth);
        c = mix(c, sky.horizonGlow, band * 0.85);
    }
    c += sky.glowColour * sunGlow(sky, x, y);
    if (sky.sunRadius > 0) {
        const double d = std::hypot(x - sky.sunX, y - sky.sunY);
        // The disc's edge softens over 2.4 pixels.
        const double disc = smoothstep(sky.sunRadius + 1.2, sky.sunRadius - 1.2, d);
        c = mix(c, sky.sunColour * 1.6, disc);
    }
    return c;
}

}  // namespace mediagen
