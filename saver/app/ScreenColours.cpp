#include <windows.h>

#include "saver/app/PaletteDisplay.h"
#include "toolkit/win32/Handles.h"

// Display modes of 256 colours or fewer report their palette size here; true
// colour modes report -1.
bool displayUsesPalette() {
    win::WindowDc screen(nullptr);
    return GetDeviceCaps(screen.get(), NUMCOLORS) != -1;
}
