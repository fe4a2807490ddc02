#pragma once

#include <windows.h>

// Animates the stored thumbnails in the host's preview window until the host
// hides or destroys it, or the program is asked to end. An error is reported
// in the standard error box, which goes when the host does.
void runPreview(HWND host);
