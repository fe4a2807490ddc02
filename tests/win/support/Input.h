#pragma once

#include <windows.h>

namespace bench {

// Real input, as a user gives it, to whatever window has the focus or the mouse.
void pressKey(WORD virtualKey);
void moveMouseTo(int x, int y);
void clickMouse(DWORD downFlag = MOUSEEVENTF_LEFTDOWN, DWORD upFlag = MOUSEEVENTF_LEFTUP);
// Two left clicks in one go, so nothing comes between them.
void doubleClickMouse();

}  // namespace bench
