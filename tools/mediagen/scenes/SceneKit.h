#pragma once

#include <algorithm>
#include <cstdint>

#include "toolkit/graphics/Bitmap.h"
#include "tools/mediagen/core/Noise.h"
#include "tools/mediagen/render/Finish.h"
#include "tools/mediagen/render/Landscape.h"
#include "tools/mediagen/render/Lighting.h"

namespace mediagen {

// Shared pieces of the outdoor scenes.

// A landscape whose camera and sky agree on the horizon.
inline Landscape landscapeAt(double horizonY, double cameraHeight, double focal = 950) {
    Landscape scene;
    scene.camera.horizonY = horizonY;
    scene.camera.height = cameraHeight;
    scene.camera.focal = focal;
    scene.sky.horizonY = horizonY;
    scene.sky.height = kPhotoHeight;
    return scene;
}

// The colour of the air at the horizon straight ahead of a screen column:
// distant land fades into it, sun glow included.
inline Rgb horizonAir(const SkyLight& sky, double screenX) {
    return skyColour(sky, screenX, sky.horizonY - 3);
}

// Mountain surface: rock, grass or forest low down, snow high up on gentle
// slopes, with a mottled edge that follows the noise.
struct Zones {
    Rgb rock = hex(0x6B625C);
    Rgb rockDark = hex(0x443E3A);
    Rgb grass = hex(0x56683A);
    Rgb forest = hex(0x233321);
    Rgb snow = hex(0xF3F5F9);
    double snowLine = 8;
    double treeLine = 4;
};
Rgb mountainAlbedo(const SurfacePoint& p, const Noise& noise, const Zones& zones);

// Points of light over the sky above the horizon, brighter ones rarer.
void paintStars(Canvas& canvas, std::uint64_t seed, int count, double horizonY);

// A scene's picture finished with its own grain seed.
inline gfx::Bitmap photograph(const Canvas& canvas, std::uint64_t seed, double grain = 0.010,
                              double vignette = 0.22, double contrast = 1.0) {
    return finish(canvas, {.seed = seed, .grain = grain, .vignette = vignette, .contrast = contrast});
}

}  // namespace mediagen

namespace mediagen {

// Blends a colour over the canvas where inside(x, y) holds (x, y continuous),
// antialiased by 4 x 4 samples, within the given pixel box.
template <typename Inside, typename Paint>
void paintShape(Canvas& canvas, int left, int top, int right, int bottom, Inside inside, Paint paint) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, canvas.width());
    bottom = std::min(bottom, canvas.height());
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            int hits = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) hits += inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4) ? 1 : 0;
            if (hits) canvas.blend(x, y, paint(x + 0.5, y + 0.5), hits / 16.0);
        }
}

}  // namespace mediagen
