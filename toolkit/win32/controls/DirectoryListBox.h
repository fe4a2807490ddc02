#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/win32/controls/ListItems.h"

namespace win {

class DriveComboBox;

// The folder list: the path from the drive's root down to the current
// folder (each level indented, with an open folder), then the current
// folder's subfolders (closed folders, sorted without regard to case).
// Double-clicking an item, or Enter on it, opens it: it becomes the current
// folder, and onChange runs. Enter on the current folder is left to the
// form (its default button). It starts at the process's current folder.
// Its paths and names are UTF-8, in every letter the disk's names have.
class DirectoryListBox : public OwnerDrawnList {
public:
    DirectoryListBox(HWND parent, const Bounds& bounds);
    ~DirectoryListBox() override;

    std::function<void()> onChange;

    // The current folder as a full path without a final backslash, except a
    // drive's root, which keeps it ("C:\").
    std::string directory() const { return directory_; }
    // Makes an existing folder current and runs onChange, unless the path
    // is the current one just as directory() gives it (case aside): a path
    // written otherwise ("C:\Music\") is taken into the list's own form.
    // Throws std::runtime_error, changing nothing, when there is no such folder.
    void setDirectory(const std::string& path);
    // The drive of the current folder, as an upper-case letter.
    char drive() const;

    void setItemHeight(int height);
    int itemHeight() const;

    int count() const override;
    // An item's name as shown ("C:\" for the root).
    std::string item(int index) const;
    int selectedIndex() const;

protected:
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool notified(WORD code) override;
    void drawItem(const DrawnItem& item) const override;
    std::wstring accessibleItemName(int index) const override;

private:
    friend class DriveComboBox;

    struct Entry {
        std::string name;
        int level = 0;
        bool open = false;  // a folder on the path to the current one
    };

    void fill();
    // The item of the current folder: the last level of its path.
    int currentIndex() const;
    void open(int index);
    std::string pathOf(int index) const;

    std::string directory_;
    std::vector<Entry> entries_;
    // The drive selector that follows this list, if any.
    DriveComboBox* driveSelector_ = nullptr;
};

}  // namespace win
