#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace bench {

// Real input, as a user gives it, to whatever window has the focus or the mouse.
void pressKey(WORD virtualKey);
// Held down together in order and let go in reverse, as Alt+F4.
void pressKeys(const std::vector<WORD>& virtualKeys);
inline void pressKeys(std::initializer_list<WORD> virtualKeys) {
    pressKeys(std::vector<WORD>(virtualKeys));
}
// Each character as typed, whatever the keyboard layout.
void typeText(const std::string& text);
void moveMouseTo(int x, int y);
void clickMouse(DWORD downFlag = MOUSEEVENTF_LEFTDOWN, DWORD upFlag = MOUSEEVENTF_LEFTUP);
// Two left clicks in one go, so nothing comes between them.
void doubleClickMouse();

}  // namespace bench
