#pragma once

#include <windows.h>

#include <functional>

// Windows 9x only: shows the system's dialog for a new screen saver password.
// The owner window is asked for only where that dialog exists, so a bad
// handle is an error there alone. Elsewhere it does nothing.
void changeScreenSaverPassword(const std::function<HWND()>& owner);
