#include "toolkit/win32/controls/ShellIcons.h"

#include <commctrl.h>
#include <shellapi.h>

namespace win {

namespace {

ShellIcon lookUp(const char* path, DWORD attributes, UINT flags) {
    SHFILEINFOA info = {};
    const auto list = reinterpret_cast<HIMAGELIST>(SHGetFileInfoA(
        path, attributes, &info, sizeof info, flags | SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    return list ? ShellIcon{list, info.iIcon} : ShellIcon{};
}

}  // namespace

ShellIcon folderIcon(bool open) {
    // Any folder's icon, without touching the disk.
    static const ShellIcon closedIcon =
        lookUp("folder", FILE_ATTRIBUTE_DIRECTORY, SHGFI_USEFILEATTRIBUTES);
    static const ShellIcon openIcon =
        lookUp("folder", FILE_ATTRIBUTE_DIRECTORY, SHGFI_USEFILEATTRIBUTES | SHGFI_OPENICON);
    return open ? openIcon : closedIcon;
}

ShellIcon driveIcon(const std::string& root) { return lookUp(root.c_str(), 0, 0); }

void drawShellIcon(const ShellIcon& icon, HDC dc, int x, int y) {
    if (icon.list) ImageList_Draw(icon.list, icon.index, dc, x, y, ILD_TRANSPARENT);
}

}  // namespace win
