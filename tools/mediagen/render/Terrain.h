#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "tools/mediagen/core/Canvas.h"

namespace mediagen {

// A pinhole camera looking level along +z from (x, height, 0).
struct Camera {
    double x = 0;
    double height = 1;
    double focal = 900;        // pixels per unit of slope
    double horizonY = 400;     // screen row of the horizon
    double nearZ = 0.5;
    double farZ = 400;
    double stepFactor = 0.003; // depth step as a fraction of the distance
};

struct SurfacePoint {
    double x;
    double z;
    double height;   // of the surface drawn (the water level over water)
    double ground;   // of the terrain itself
    double nx, ny, nz;
    bool water;
    double screenX;
};

struct TerrainModel {
    std::function<double(double x, double z)> height;
    // Lit, hazed colour of a visible surface point.
    std::function<Rgb(const SurfacePoint&)> shade;
    std::optional<double> waterLevel;
};

// Terrain drawn over a scene: colour premultiplied by coverage, the coverage
// itself, and per pixel the distance and whether water was hit there.
struct TerrainLayer {
    Canvas colour;
    std::vector<double> coverage;
    std::vector<double> distance;
    std::vector<unsigned char> water;

    TerrainLayer(int w, int h)
        : colour(w, h), coverage(static_cast<std::size_t>(w) * h, 0.0),
          distance(static_cast<std::size_t>(w) * h, 0.0),
          water(static_cast<std::size_t>(w) * h, 0) {}
};

// Column-wise ray casting of a height field, front to back, with partial
// pixel coverage at every silhouette. With `mirrored` the water is left
// transparent, for rendering what a calm surface reflects from a camera
// placed as far below the water as the real one is above it.
TerrainLayer renderTerrain(int width, int height, const Camera& camera, const TerrainModel& model,
                           bool mirrored = false, int subColumns = 2);

// Lays the layer over the canvas.
void composite(Canvas& canvas, const TerrainLayer& layer);

}  // namespace mediagen
