#pragma once

#include <windows.h>

#include <string>

#include "toolkit/win32/controls/Control.h"

namespace win {

// What the lists of the toolkit (the check list, the folder list, the drive
// selector) share about their items.

// Throws std::out_of_range "List index out of bounds (<index>)" unless the
// index lies in 0 .. count - 1.
void checkListIndex(int index, int count);

// An item's text, from a list box.
std::string listBoxText(HWND list, int index);

// Makes a drop-down list's closed box, its frame included, this high.
void setClosedComboHeight(HWND combo, int height);

// Drawing one item on WM_DRAWITEM: its background first, then what the
// list puts at its left, then its text.
class DrawnItem {
public:
    DrawnItem(const DRAWITEMSTRUCT& item, int count);

    // False when the item stands for no entry (the focus of an empty list,
    // drawn already): nothing else is to be drawn.
    bool exists() const { return exists_; }
    int index() const { return static_cast<int>(item_.itemID); }
    HDC dc() const { return item_.hDC; }
    const RECT& area() const { return item_.rcItem; }
    // Where something of this height stands centred in the item.
    int topFor(int height) const;

    // The text from `left`, highlighted when the item is selected (the
    // highlight as wide as the text alone when `tight`), and the focus.
    void drawText(const std::string& text, int left, bool enabled, bool tight) const;
    // The same with a text in every letter.
    void drawText(const std::wstring& text, int left, bool enabled, bool tight) const;

private:
    const DRAWITEMSTRUCT& item_;
    bool exists_;
};

// A list or drop-down list whose items the control draws itself; it hears
// of the list's own notifications (LBN_*, CBN_*) through notified.
class OwnerDrawnList : public Control {
public:
    virtual int count() const = 0;

    // A list box reads as a list whose children are its items; a drop-down
    // list as a combo box showing the chosen item.
    AccessibleFacts accessibleFacts(long child) const override;
    long accessibleItemCount() const override;
    bool accessibleItemBounds(long child, RECT& screen) const override;

protected:
    using Control::Control;

    // An item as a screen reader reads it; the mark of a check list adds to
    // the states every item has.
    virtual std::wstring accessibleItemName(int index) const = 0;
    virtual long accessibleItemRole() const { return ROLE_SYSTEM_LISTITEM; }
    virtual long accessibleItemMarks(int) const { return 0; }

    bool handleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Returns true when it handled the notification.
    virtual bool notified(WORD code) = 0;
    virtual void drawItem(const DrawnItem& item) const = 0;

private:
    bool isListBox() const;
    // The selected item (or the caret) moved: screen readers hear of it.
    void announceSelection() const;
};

}  // namespace win
