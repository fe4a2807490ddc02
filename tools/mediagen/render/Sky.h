#pragma once

#include "tools/mediagen/core/Colour.h"

namespace mediagen {

// A clear sky seen by the camera: a gradient from the horizon up to the
// zenith, brightened around the sun. Positions are in screen pixels; below
// the horizon the sky is mirrored, as a calm water surface shows it.
struct SkyLight {
    double horizonY = 400;
    double height = 768;        // screen height, for the gradient's span
    Rgb zenith = hex(0x3B6FB6);
    Rgb horizon = hex(0xC9DDF0);
    double gradientPower = 0.6;  // < 1 keeps the horizon colour in a thin band
    double sunX = 512;
    double sunY = 300;
    double sunRadius = 0;        // 0: no disc (sun hidden or behind the camera)
    Rgb sunColour = hex(0xFFF4D8);
    Rgb glowColour = hex(0xFFD9A0);
    double glowRadius = 200;
    double glowStrength = 0.5;
    double horizonGlowWidth = 0.0;  // extra warm band along the horizon, in screen heights
    Rgb horizonGlow = hex(0xFFB070);
};

Rgb skyColour(const SkyLight& sky, double x, double y);
// The sun's light alone (glow and disc), for adding to clouds and water.
double sunGlow(const SkyLight& sky, double x, double y);

}  // namespace mediagen
