#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace bench {

// What the common controls of another process hold. Their messages carry
// pointers, so the buffers they fill are placed in that process's memory.
std::vector<std::string> tabCaptions(HWND tabControl);
// Where a tab lies, in the tab control's client coordinates.
RECT tabRectangle(HWND tabControl, int index);
// Where an item of a list box lies, in its client coordinates.
RECT listItemRectangle(HWND listBox, int index);

}  // namespace bench
