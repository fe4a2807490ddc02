#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace win {

// A small icon of the shell's system image list, which belongs to the
// system: nothing here is ours to destroy.
struct ShellIcon {
    HIMAGELIST list = nullptr;
    int index = -1;
};

// The small icons' size, and the room a list leaves after one.
constexpr int kShellIconSize = 16;
constexpr int kShellIconGap = 4;

ShellIcon folderIcon(bool open);
// The icon of a drive's root, such as "C:\".
ShellIcon driveIcon(const std::string& root);
// Draws it with its top left corner at (x, y); a missing icon draws nothing.
void drawShellIcon(const ShellIcon& icon, HDC dc, int x, int y);

}  // namespace win
