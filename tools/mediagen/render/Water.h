#pragma once

#include <cstdint>

#include "tools/mediagen/core/Canvas.h"
#include "tools/mediagen/render/Terrain.h"

namespace mediagen {

struct WaterStyle {
    std::uint32_t seed = 7;
    double rippleScale = 6.0;      // ripples per unit of ground
    double rippleStrength = 0.012; // tilt of the surface, in radians
    double elongation = 3.0;       // ripples longer across the view than along it
    double reflectivity = 1.0;
};

// Replaces the water pixels of the canvas (the lake body colour, as shaded)
// with what the surface reflects: the mirror picture, looked up upside down
// about the horizon, displaced by ripples and weighted by the Fresnel term.
void paintWater(Canvas& canvas, const TerrainLayer& direct, const Canvas& mirror,
                const Camera& camera, const WaterStyle& style);

}  // namespace mediagen
