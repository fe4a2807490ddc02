#pragma once

#include <cstdint>

#include "tools/mediagen/core/Canvas.h"
#include "tools/mediagen/render/Sky.h"

namespace mediagen {

// A layer of cloud at a fixed altitude above the camera, seen in
// perspective: large overhead, thinning to streaks towards the horizon.
struct CloudLayer {
    std::uint32_t seed = 1;
    double altitude = 1.0;      // height above the camera, in the layer's own units
    double scale = 1.0;         // noise frequency
    double stretch = 1.0;       // > 1 draws the clouds out along the view
    double coverage = 0.45;     // 0 clear .. 1 overcast
    double softness = 0.22;
    int octaves = 7;
    Rgb lit = hex(0xFFFFFF);
    Rgb shade = hex(0x8A94A8);
    double opacity = 1.0;
    double sunLight = 0.8;      // how much the sun's glow brightens cloud edges
    double driftX = 0;          // moves the pattern sideways
    double horizonFade = 0.05;  // band above the horizon where clouds dissolve into haze
};

// Paints the layer over the sky already on the canvas (rows above the horizon).
void paintClouds(Canvas& canvas, const CloudLayer& layer, const SkyLight& sky, double focal);

}  // namespace mediagen
