/*
 * Lists the machine's drives in a drop-down and keeps it in step with a folder list, in both
 * directions. A choice by the user arrives in notified() and goes to setDrive(), which moves the
 * folder list; the list in turn calls followList(), which selects the drive and remembers the
 * folder reached there. That memory lets a later return to the drive go back to the same folder.
 * The drives are read once, by the constructor, and their order matches the rows of the window.
 */
#include "toolkit/win32/controls/DriveComboBox.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "toolkit/win32/WideText.h"
#include "toolkit/win32/controls/DirectoryListBox.h"
#include "toolkit/win32/controls/ListItems.h"

namespace win {

namespace {

constexpr int kItemHeight = 16;
constexpr int kVisibleItems = 8;

std::string rootOf(char drive) { return {drive, ':', '\\'}; }

// No "insert a disk" box for an empty drive while its name is read.
class QuietDriveErrors {
public:
    // The error mode belongs to the whole process, so the earlier one is kept and put back by the
    // destructor, whichever way the scope is left.
    QuietDriveErrors() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
    QuietDriveErrors(const QuietDriveErrors&) = delete;
    QuietDriveErrors& operator=(const QuietDriveErrors&) = delete;
    ~QuietDriveErrors() { SetErrorMode(previous_); }

private:
    UINT previous_;
};

// "c: [LABEL]", or "c:" where the drive has no label or cannot be read;
// removable drives are not asked, to spare them a spin-up. A label may have
// letters of any language.
std::wstring driveName(char drive) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values.
    std::wstring name = {static_cast<wchar_t>(std::tolower(static_cast<unsigned char>(drive))),
                         L':'};
    const std::string root = rootOf(drive);
    if (GetDriveTypeA(root.c_str()) == DRIVE_REMOVABLE) return name;
    const QuietDriveErrors quiet;
    wchar_t label[MAX_PATH + 1] = {};
    // A volume without a label still succeeds but gives an empty string, hence the second test,
    // which avoids a name like "c: []".
    if (GetVolumeInformationW(wideFromAnsi(root).c_str(), label, MAX_PATH + 1, nullptr, nullptr,
                              nullptr, nullptr, 0) &&
        label[0])
        name += std::wstring(L" [") + label + L"]";
    return name;
}

// Where a drive's current folder is, as Windows keeps it for the process.
std::string currentFolderOf(char drive) {
    wchar_t buffer[MAX_PATH] = {};
    const std::wstring relative = {static_cast<wchar_t>(drive), L':'};
    // A drive letter and colon without a backslash, such as "D:", stands for the current folder on
    // that drive. A failure or a path too long for the buffer falls back to the root.
    const DWORD length = GetFullPathNameW(relative.c_str(), MAX_PATH, buffer, nullptr);
    return length > 0 && length < MAX_PATH ? utf8FromWide(buffer) : rootOf(drive);
}

}  // namespace

// A combo box's window height includes its dropped list, so eight rows of 16 pixels are added: a
// height of 22 creates a window of 150. The closed height is then set from the bounds asked for.
// fill() has to come before followList(), which looks for the list's drive among the entries.
DriveComboBox::DriveComboBox(HWND parent, const Bounds& bounds, DirectoryListBox& list)
    : OwnerDrawnList(
          parent,
          {bounds.left, bounds.top, bounds.width, bounds.height + kItemHeight * kVisibleItems},
          "COMBOBOX", "",
          CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, 0,
          WindowTexts::Unicode),
      list_(&list) {
    SendMessageA(handle(), CB_SETITEMHEIGHT, 0, kItemHeight);
    setClosedComboHeight(handle(), bounds.height);
    list.driveSelector_ = this;
    fill();
    followList();
}

DriveComboBox::~DriveComboBox() {
    if (list_) list_->driveSelector_ = nullptr;
}

void DriveComboBox::setBounds(const Bounds& bounds) {
    Control::setBounds(
        {bounds.left, bounds.top, bounds.width, bounds.height + kItemHeight * kVisibleItems});
    setClosedComboHeight(handle(), bounds.height);
}

void DriveComboBox::fill() {
    drives_.clear();
    SendMessageA(handle(), CB_RESETCONTENT, 0, 0);
    const DWORD present = GetLogicalDrives();
    // Bit 0 of the mask is A, bit 1 is B and so on: a mask of 12 has bits 2 and 3 set and gives C
    // and D.
    for (int i = 0; i < 26; ++i) {
        if (!(present & (1u << i))) continue;
        const char drive = static_cast<char>('A' + i);
        const std::wstring name = driveName(drive);
        drives_.push_back({drive, driveIcon(rootOf(drive)), name});
        SendMessageW(handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
}

char DriveComboBox::drive() const {
    const auto index = static_cast<int>(SendMessageA(handle(), CB_GETCURSEL, 0, 0));
    // Without a selection the combo box returns -1, and the answer comes from the list, or is a
    // null character once the list is gone.
    if (index >= 0 && index < count()) return drives_[index].letter;
    return list_ ? list_->drive() : '\0';
}

int DriveComboBox::count() const { return static_cast<int>(drives_.size()); }

std::string DriveComboBox::item(int index) const {
    checkListIndex(index, count());
    return utf8FromWide(drives_[index].name);
}

std::wstring DriveComboBox::accessibleItemName(int index) const { return drives_[index].name; }

void DriveComboBox::followList() {
    if (!list_) return;
    const char drive = list_->drive();
    // Runs at each change of folder in the list, so the entry is up to date when the user leaves
    // the drive: after D:\Photos and a visit to C, choosing D returns to D:\Photos.
    lastFolder_[drive] = list_->directory();
    // Selecting by message sends no CBN_SELCHANGE, so this does not come back through notified()
    // to setDrive(). A drive that is not among the entries leaves the selection as it is.
    for (std::size_t i = 0; i < drives_.size(); ++i)
        if (drives_[i].letter == drive) SendMessageA(handle(), CB_SETCURSEL, i, 0);
}

void DriveComboBox::setDrive(char drive) {
    drive = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
    // Compared with the list's drive and not with the selection, because after a user's choice the
    // combo box already shows the new drive while the list is still on the old one.
    if (!list_ || drive == list_->drive()) return;
    const auto known = lastFolder_.find(drive);
    // A copy, since moving the list makes followList() write to the map.
    const std::string folder = known != lastFolder_.end() ? known->second : currentFolderOf(drive);
    try {
        try {
            list_->setDirectory(folder);
        } catch (const std::runtime_error&) {
            list_->setDirectory(rootOf(drive));  // the folder went: its drive's root
        }
    } catch (const std::runtime_error&) {
        followList();  // the list stays where it was, and the selector with it
        throw std::runtime_error("The drive " + std::string(1, drive) + ": cannot be read");
    }
    followList();
    // The list's own callback has already run inside setDirectory(), so this one comes second.
    if (onChange) onChange();
}

bool DriveComboBox::notified(WORD code) {
    if (code != CBN_SELCHANGE) return false;
    const auto index = static_cast<int>(SendMessageA(handle(), CB_GETCURSEL, 0, 0));
    if (index < 0 || index >= count()) return false;
    setDrive(drives_[index].letter);
    return true;
}

void DriveComboBox::drawItem(const DrawnItem& drawn) const {
    const int iconLeft = drawn.area().left + 2;
    drawShellIcon(drives_[drawn.index()].icon, drawn.dc(), iconLeft, drawn.topFor(kShellIconSize));
    drawn.drawText(drives_[drawn.index()].name, iconLeft + kShellIconSize + kShellIconGap,
                   enabled(), false);
}

}  // namespace win
