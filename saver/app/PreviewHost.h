#pragma once

#include <windows.h>

// Windows the preview does not draw into: the desktop window and the shell's
// desktop with what it holds (drawing there would cover the user's screen,
// not a preview), and windows of this very program, which has no preview
// window of its own.
bool refusedPreviewHost(HWND host);

// Waits, without using the processor, until the host is visible; false when
// it goes first or the program is asked to end.
bool waitUntilHostShows(HWND host);
