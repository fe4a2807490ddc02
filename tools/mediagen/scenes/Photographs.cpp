/*
 * Keeps the table of renderers, built once on the first call and shared by reference afterwards;
 * callers can read it but not change it.
 */
#include "tools/mediagen/scenes/Photographs.h"

namespace mediagen {

const std::vector<PhotographRenderer>& photographs() {
    static const std::vector<PhotographRenderer> all{
        mountainsAtDawn, alpineLake, coastAtSunset, dunes,
        canyon, forestInFog, northernLights, harbourAtDusk,
        snowFields, flowerMeadow, stormOverPlains, waterfall,
        tropicalBeach, autumnHills, lavenderSunset, moonlitSea,
        fjord, savannaSunset, greenHills, twilightIslands,
    };
    return all;
}

}  // namespace mediagen
