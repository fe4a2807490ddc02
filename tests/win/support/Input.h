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
// A click (a left one unless told) at a point of the screen, the press and
// the release each carrying the point. Under Wine a program whose window the
// X pointer entered moves the cursor back there late, when it gets round to
// the X event: a click sent after a separate move could land at that older
// point on a loaded machine.
void clickOnScreen(POINT point, DWORD downFlag = MOUSEEVENTF_LEFTDOWN,
                   DWORD upFlag = MOUSEEVENTF_LEFTUP);
// Two left clicks there in one go, so nothing comes between them.
void doubleClickOnScreen(POINT point);

}  // namespace bench
