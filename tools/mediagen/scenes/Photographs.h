/*
 * Offers the scene renderers by name or through a numbered table, all sharing one signature
 * without arguments.
 */
#pragma once

#include <vector>

#include "toolkit/graphics/Bitmap.h"

namespace mediagen {

using PhotographRenderer = gfx::Bitmap (*)();

// The slideshow's twenty photographs, in order: entry n-1 renders IMAGEn.
const std::vector<PhotographRenderer>& photographs();

// A new scene needs a declaration here and a table entry; inserting it before the end renumbers
// those after it.
gfx::Bitmap mountainsAtDawn();
gfx::Bitmap alpineLake();
gfx::Bitmap coastAtSunset();
gfx::Bitmap dunes();
gfx::Bitmap canyon();
gfx::Bitmap forestInFog();
gfx::Bitmap northernLights();
gfx::Bitmap harbourAtDusk();
gfx::Bitmap snowFields();
gfx::Bitmap flowerMeadow();
gfx::Bitmap stormOverPlains();
gfx::Bitmap waterfall();
gfx::Bitmap tropicalBeach();
gfx::Bitmap autumnHills();
gfx::Bitmap lavenderSunset();
gfx::Bitmap moonlitSea();
gfx::Bitmap fjord();
gfx::Bitmap savannaSunset();
gfx::Bitmap greenHills();
gfx::Bitmap twilightIslands();

}  // namespace mediagen
