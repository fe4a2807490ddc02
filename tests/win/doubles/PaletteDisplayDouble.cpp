#include "saver/app/PaletteDisplay.h"

// This build of the saver sees a 256-colour display, which no Wine display offers.
bool displayUsesPalette() { return true; }
