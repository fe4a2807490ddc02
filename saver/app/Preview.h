#pragma once

#include <windows.h>

// Animates the stored thumbnails in the host's preview window, once it shows,
// until the host hides or destroys it, or the program is asked to end; a
// host that is no preview window (the desktop, say) ends it at once. An
// error is reported in the standard error box, which goes when the host does.
void runPreview(HWND host);
