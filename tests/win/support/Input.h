#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

namespace bench {

// Real input, as a user gives it, to whatever window has the focus or the mouse.
void pressKey(WORD virtualKey);
// Held down together in order and let go in reverse, as Alt+F4.
void pressKeys(std::initializer_list<WORD> virtualKeys);
// Each character as typed, whatever the keyboard layout.
void typeText(const std::string& text);
void moveMouseTo(int x, int y);
void clickMouse(DWORD downFlag = MOUSEEVENTF_LEFTDOWN, DWORD upFlag = MOUSEEVENTF_LEFTUP);

}  // namespace bench
