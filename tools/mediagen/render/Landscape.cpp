#include "tools/mediagen/render/Landscape.h"

namespace mediagen {

Canvas renderSky(const Landscape& scene) {
    Canvas canvas(kPhotoWidth, kPhotoHeight);
    for (int y = 0; y < kPhotoHeight; ++y)
        for (int x = 0; x < kPhotoWidth; ++x) canvas.at(x, y) = skyColour(scene.sky, x + 0.5, y + 0.5);
    for (const CloudLayer& layer : scene.clouds) paintClouds(canvas, layer, scene.sky, scene.camera.focal);
    return canvas;
}

Canvas renderLandscape(const Landscape& scene, Canvas canvas) {
    const TerrainLayer direct = renderTerrain(kPhotoWidth, kPhotoHeight, scene.camera, scene.terrain);
    if (scene.terrain.waterLevel) {
        Canvas mirror = canvas;
        composite(mirror, renderTerrain(kPhotoWidth, kPhotoHeight, scene.camera, scene.terrain, true));
        composite(canvas, direct);
        paintWater(canvas, direct, mirror, scene.camera, scene.water);
    } else {
        composite(canvas, direct);
    }
    return canvas;
}

}  // namespace mediagen
