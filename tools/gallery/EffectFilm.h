#pragma once

#include <string>
#include <vector>

#include "toolkit/graphics/Bitmap.h"

// Plays one effect on the engine, from one photograph (or, for an empty
// path, a black screen) to another, on a screen of the given size.
struct EffectFilm {
    bool started = false;          // false when the engine started nothing
    int ticks = 0;                 // the closing tick included
    std::vector<gfx::Bitmap> frames;  // screen pictures at the asked moments
};

// Captures the screen at the given fractions (0 = before the first tick,
// 1 = the end) of the transition. The same seed gives the same film.
EffectFilm filmEffect(int effect, const std::string& fromPhoto, const std::string& toPhoto,
                      int width, int height, const std::vector<double>& moments, unsigned seed);
