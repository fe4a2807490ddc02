#pragma once

#include <windows.h>

// Asks the Windows 9x screen saver password, where it is switched on, before
// the saver may end. True when the saver may close: no password is set, the
// check cannot be carried out, or the right password was given. Only an
// explicit "no" from the system's dialog keeps the saver running.
bool passwordAllowsExit(HWND saverWindow);
