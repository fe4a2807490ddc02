#pragma once

#include <windows.h>

// Animates the stored thumbnails in the host's preview window until the host
// hides or destroys it.
void runPreview(HWND host);
