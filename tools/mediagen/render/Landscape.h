#pragma once

#include <vector>

#include "tools/mediagen/core/Canvas.h"
#include "tools/mediagen/render/Clouds.h"
#include "tools/mediagen/render/Sky.h"
#include "tools/mediagen/render/Terrain.h"
#include "tools/mediagen/render/Water.h"

namespace mediagen {

constexpr int kPhotoWidth = 1024;
constexpr int kPhotoHeight = 768;

// Everything an outdoor view is made of, rendered in order: sky, clouds,
// terrain and the water reflecting all three.
struct Landscape {
    SkyLight sky;
    std::vector<CloudLayer> clouds;
    Camera camera;
    TerrainModel terrain;
    WaterStyle water;
};

Canvas renderSky(const Landscape& scene);
// Terrain and water over the given sky (which may carry stars, aurora or a
// skyline); the water reflects that sky too.
Canvas renderLandscape(const Landscape& scene, Canvas sky);
inline Canvas renderLandscape(const Landscape& scene) { return renderLandscape(scene, renderSky(scene)); }

}  // namespace mediagen
