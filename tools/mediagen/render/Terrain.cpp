/*
 * Draws a height field one screen column at a time, marching each ray away from the camera and
 * filling only the rows between the new sample and the highest row drawn so far. That rising
 * limit, kept in ColumnState, does the hiding, so samples must arrive in order of increasing
 * depth. Each column is split into weighted subcolumns whose colour and coverage add up in a
 * TerrainLayer, which composite then lays over a finished background.
 */
#include "tools/mediagen/render/Terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mediagen {

namespace {

struct ColumnState {
    double top;        // the highest screen row drawn so far (fractional)
    bool continuous;   // the last sample was drawn, so colours may be blended
    Rgb lastColour;
};

SurfacePoint surfaceAt(const TerrainModel& model, double x, double z, double ground, double eps,
                       double screenX) {
    const bool water = model.waterLevel && ground < *model.waterLevel;
    SurfacePoint p{x, z, water ? *model.waterLevel : ground, ground, 0, 1, 0, water, screenX};
    // Land gets its normal from forward differences, at the cost of two more height calls; water
    // keeps the upright normal set above.
    if (!water) {
        const double hx = model.height(x + eps, z);
        const double hz = model.height(x, z + eps);
        double nx = -(hx - ground) / eps;
        double nz = -(hz - ground) / eps;
        const double len = std::sqrt(nx * nx + 1 + nz * nz);
        p.nx = nx / len;
        p.ny = 1 / len;
        p.nz = nz / len;
    }
    return p;
}

// A fixed fraction in [0, 1) for every column.
double columnJitter(int column) {
    std::uint32_t h = static_cast<std::uint32_t>(column) * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    return (h & 0xFFFF) / 65536.0;
}

}  // namespace

TerrainLayer renderTerrain(int width, int height, const Camera& camera, const TerrainModel& model,
                           bool mirrored, int subColumns) {
    TerrainLayer layer(width, height);
    // Reflects the eye in the water plane: level 0 and camera height 1.2 give an eye at -1.2.
    const double eyeHeight =
        mirrored ? 2 * model.waterLevel.value_or(0) - camera.height : camera.height;
    const double weight = 1.0 / subColumns;
    // A step that would stretch one sample over more rows than this is
    // refined: steep faces otherwise smear into vertical streaks.
    constexpr double kMaxRowsPerStep = 1.5;
    constexpr int kMaxRefinement = 24;
    for (int px = 0; px < width; ++px) {
        for (int sub = 0; sub < subColumns; ++sub) {
            const double sx = px + (sub + 0.5) / subColumns;
            const double dirX = (sx - width / 2.0) / camera.focal;
            ColumnState col{static_cast<double>(height), false, {}};
            // Projects the surface to a row, which needs z above zero. With the eye at 1, ground
            // at 0, focal 900 and z 10, the row is 90 below the horizon.
            auto screenRow = [&](double z, double& ground, bool& water) {
                ground = model.height(camera.x + dirX * z, z);
                water = model.waterLevel && ground < *model.waterLevel;
                const double surface = water ? *model.waterLevel : ground;
                return camera.horizonY - (surface - eyeHeight) * camera.focal / z;
            };
            auto draw = [&](double z, double ground, bool water, double ys) {
                if ((mirrored && water) || ys >= col.top) {
                    // Seen from below, the surface hides nothing. What the first
                    // land above it fills below its own foot is never looked up:
                    // those rows mirror water hidden behind that land.
                    col.continuous = false;
                    return;
                }
                const double wx = camera.x + dirX * z;
                const double eps = std::max(0.004, z * 0.0015);
                const Rgb c = model.shade(surfaceAt(model, wx, z, ground, eps, sx));
                const int first = std::max(0, static_cast<int>(std::floor(ys)));
                const int last = std::min(height - 1, static_cast<int>(std::ceil(col.top)) - 1);
                for (int row = first; row <= last; ++row) {
                    // Overlap of the span with this row. For ys 10.25 and top 12.5, rows 10, 11
                    // and 12 get 0.75, 1 and 0.5.
                    const double cover = std::min(row + 1.0, col.top) - std::max<double>(row, ys);
                    if (cover <= 0) continue;
                    // Blends by the pixel's centre, so a span of several rows shades smoothly from
                    // the previous sample to this one; after a gap there is nothing to blend from.
                    const double t = col.continuous ? clamp01((col.top - (row + 0.5)) / (col.top - ys)) : 1.0;
                    const Rgb blended = col.continuous ? mix(col.lastColour, c, t) : c;
                    const std::size_t i = static_cast<std::size_t>(row) * width + px;
                    layer.colour.at(px, row) += blended * (cover * weight);
                    // Must be tested before coverage grows: the first contribution, the nearest in
                    // its subcolumn, fixes the pixel's depth and water flag.
                    if (layer.coverage[i] == 0) {
                        layer.distance[i] = z;
                        layer.water[i] = water;
                    }
                    layer.coverage[i] += cover * weight;
                }
                col.top = ys;
                col.continuous = true;
                col.lastColour = c;
            };
            // Each column starts its depth steps at its own fraction of a step, so
            // silhouettes do not snap to one shared set of depths (a staircase).
            const double jitter = columnJitter(px * subColumns + sub);
            double lastZ = 0;
            for (double z = camera.nearZ * (1 + camera.stepFactor * jitter); z < camera.farZ && col.top > 0;
                 z += std::max(0.01, z * camera.stepFactor)) {
                double ground = 0;
                bool water = false;
                const double ys = screenRow(z, ground, water);
                const double span = col.top - ys;
                // A span of 4 rows gives 3 parts, so two samples in between are drawn before z
                // itself. A gap is not refined, since the sample before it was not drawn.
                if (col.continuous && span > kMaxRowsPerStep) {
                    const int parts = std::min(kMaxRefinement, static_cast<int>(std::ceil(span / kMaxRowsPerStep)));
                    for (int i = 1; i < parts; ++i) {
                        const double zi = lastZ + (z - lastZ) * i / parts;
                        double groundI = 0;
                        bool waterI = false;
                        const double ysI = screenRow(zi, groundI, waterI);
                        draw(zi, groundI, waterI, ysI);
                    }
                }
                draw(z, ground, water, ys);
                lastZ = z;
            }
        }
    }
    return layer;
}

// Layer colour is already multiplied by coverage, so only the background is scaled. The layer must
// match the canvas in size, as coverage is indexed by the canvas width; the clamp catches sums
// that round above 1.
void composite(Canvas& canvas, const TerrainLayer& layer) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const double a = std::min(1.0, layer.coverage[static_cast<std::size_t>(y) * canvas.width() + x]);
            Rgb& p = canvas.at(x, y);
            p = p * (1 - a) + layer.colour.at(x, y);
        }
    }
}

}  // namespace mediagen
