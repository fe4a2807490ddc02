#pragma once

#include <cmath>

#include "tools/mediagen/core/Colour.h"
#include "tools/mediagen/render/Terrain.h"

namespace mediagen {

struct Direction {
    double x, y, z;

    static Direction normalised(double x, double y, double z) {
        const double len = std::sqrt(x * x + y * y + z * z);
        return {x / len, y / len, z / len};
    }
};

struct Light {
    Direction sun;
    Rgb sunColour;
    Rgb skyColour;     // fill from the open sky above
    Rgb bounceColour;  // fill reflected from the ground
};

// Diffuse light on a surface: sun by Lambert's law with a soft terminator,
// sky from above and bounce from below.
inline Rgb illuminate(const SurfacePoint& p, const Light& light, Rgb albedo) {
    const double sunDot = p.nx * light.sun.x + p.ny * light.sun.y + p.nz * light.sun.z;
    const double sun = smoothstep(-0.08, 0.25, sunDot) * std::max(0.0, sunDot + 0.08);
    const double sky = 0.5 + 0.5 * p.ny;
    const double bounce = 0.5 - 0.5 * p.ny;
    return albedo * (light.sunColour * sun + light.skyColour * sky + light.bounceColour * bounce);
}

// Air between the camera and a point: its colour replaces the point's by
// distance, thicker low down.
inline Rgb haze(Rgb c, Rgb air, double distance, double density, double height = 0,
                double heightFalloff = 0) {
    const double d = density * std::exp(-std::max(0.0, height) * heightFalloff);
    return mix(air, c, std::exp(-distance * d));
}

}  // namespace mediagen
