#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit/win32/controls/ListItems.h"
#include "toolkit/win32/controls/ShellIcons.h"

namespace win {

class DirectoryListBox;

// A drop-down list of the drives, each with its icon and a name such as
// "c: [SYSTEM]", linked to a folder list: choosing a drive moves the list to
// that drive's current folder (its root when none is known), then runs
// onChange. When the list moves to another drive, the selector follows.
class DriveComboBox : public OwnerDrawnList {
public:
    DriveComboBox(HWND parent, const Bounds& bounds, DirectoryListBox& list);
    ~DriveComboBox() override;

    std::function<void()> onChange;

    // The chosen drive, as an upper-case letter.
    char drive() const;
    // Chooses another drive as a user would: moves the list, then runs
    // onChange (the drive chosen already changes nothing). Throws
    // std::runtime_error, changing nothing, when the drive cannot be read.
    void setDrive(char drive);

    void setBounds(const Bounds& bounds) override;

    int count() const override;
    // An item's name as shown, in UTF-8.
    std::string item(int index) const;

protected:
    bool notified(WORD code) override;
    void drawItem(const DrawnItem& item) const override;
    std::wstring accessibleItemName(int index) const override;

private:
    friend class DirectoryListBox;

    void fill();
    // Shows the list's drive as chosen, running nothing.
    void followList();

    // Null once the list is gone.
    DirectoryListBox* list_;
    struct Drive {
        char letter;
        ShellIcon icon;
        std::wstring name;  // as shown
    };
    std::vector<Drive> drives_;
    // Where the list last stood on each drive (UTF-8).
    std::map<char, std::string> lastFolder_;
};

}  // namespace win
