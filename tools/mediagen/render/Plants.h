#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/mediagen/core/Canvas.h"
#include "tools/mediagen/core/Random.h"
#include "tools/mediagen/render/Terrain.h"

namespace mediagen {

// Close plants (stalks, flower heads) are too fine for the height field:
// they are drawn over the rendered picture as strokes and dots in perspective.

// Where a point on the ground or above it lands on the screen.
struct Projection {
    const Camera& camera;
    int width;

    double x(double worldX, double z) const { return width / 2.0 + (worldX - camera.x) * camera.focal / z; }
    double y(double height, double z) const { return camera.horizonY - (height - camera.height) * camera.focal / z; }
    double size(double worldSize, double z) const { return worldSize * camera.focal / z; }
};

// A field of plants on a jittered grid: one candidate per cell, with its
// own random numbers, so a plant does not move when the field is resized.
struct PlantField {
    std::uint64_t seed;
    double spacing;  // cell size, in ground units
    double nearZ;
    double farZ;
};

// Calls plant(x, z, random) for every cell seen by the camera, farthest row
// first so that nearer plants cover those behind them.
template <typename Plant>
void forEachPlant(const Projection& view, const PlantField& field, Plant plant) {
    const auto firstRow = static_cast<std::int64_t>(std::floor(field.nearZ / field.spacing));
    const auto lastRow = static_cast<std::int64_t>(std::ceil(field.farZ / field.spacing));
    for (std::int64_t row = lastRow; row >= firstRow; --row) {
        const double z0 = row * field.spacing;
        const double halfWidth = (view.width / 2.0 + 40) / view.camera.focal * (z0 + field.spacing);
        const auto first = static_cast<std::int64_t>(std::floor((view.camera.x - halfWidth) / field.spacing));
        const auto last = static_cast<std::int64_t>(std::ceil((view.camera.x + halfWidth) / field.spacing));
        for (std::int64_t column = first; column <= last; ++column) {
            Random random(field.seed ^ (static_cast<std::uint64_t>(row) * 0x9E3779B97F4A7C15ull) ^
                          (static_cast<std::uint64_t>(column) * 0xC2B2AE3D27D4EB4Full));
            const double x = (column + random.uniform()) * field.spacing;
            const double z = (row + random.uniform()) * field.spacing;
            if (z >= field.nearZ && z < field.farZ) plant(x, z, random);
        }
    }
}

// An antialiased stroke of the given width (pixels), tapering to `tipWidth`.
// (Defined here: the generator's build lists its render sources by name.)
inline void paintStroke(Canvas& canvas, double x0, double y0, double x1, double y1, double width, double tipWidth,
                        Rgb colour, double opacity = 1.0) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double length2 = std::max(1e-9, dx * dx + dy * dy);
    const double reach = std::max(width, tipWidth) / 2 + 1;
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - reach));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + reach));
    const int top = static_cast<int>(std::floor(std::min(y0, y1) - reach));
    const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + reach));
    for (int y = std::max(0, top); y <= std::min(canvas.height() - 1, bottom); ++y)
        for (int x = std::max(0, left); x <= std::min(canvas.width() - 1, right); ++x) {
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            const double t = clamp01((px * dx + py * dy) / length2);
            const double d = std::hypot(px - t * dx, py - t * dy);
            const double halfWidth = mix(width, tipWidth, t) / 2;
            // Thinner than a pixel: fainter instead of thinner.
            const double cover = clamp01(halfWidth + 0.5 - d) * std::min(1.0, 2 * halfWidth);
            if (cover > 0) canvas.blend(x, y, colour, cover * opacity);
        }
}

// An antialiased ellipse, shaded darker towards its lower edge.
inline void paintDot(Canvas& canvas, double cx, double cy, double rx, double ry, Rgb colour, double opacity = 1.0) {
    const int left = static_cast<int>(std::floor(cx - rx - 1)), right = static_cast<int>(std::ceil(cx + rx + 1));
    const int top = static_cast<int>(std::floor(cy - ry - 1)), bottom = static_cast<int>(std::ceil(cy + ry + 1));
    const double r = std::max(rx, ry);
    for (int y = std::max(0, top); y <= std::min(canvas.height() - 1, bottom); ++y)
        for (int x = std::max(0, left); x <= std::min(canvas.width() - 1, right); ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            const double d = (std::sqrt(u * u + v * v) - 1) * r;  // about pixels outside the edge
            const double cover = clamp01(0.5 - d) * std::min(1.0, r);
            if (cover > 0) canvas.blend(x, y, colour * (1.05 - 0.3 * clamp01(0.5 + 0.5 * v)), cover * opacity);
        }
}

}  // namespace mediagen
