#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/win32/controls/ListItems.h"

namespace win {

// A list with a check box before every item.
// onClick runs on every mouse click in the list and on every change of the
// selected item, by mouse or keyboard. A click on an item's box, or space,
// toggles the item's mark and runs onClickCheck (a click then runs onClick
// as any click does). setChecked runs nothing.
class CheckListBox : public OwnerDrawnList {
public:
    CheckListBox(HWND parent, const Bounds& bounds);

    std::function<void()> onClick;
    std::function<void()> onClickCheck;

    void setItemHeight(int height);
    int itemHeight() const;

    void addItem(const std::string& text);
    int count() const override;
    std::string item(int index) const;

    // Both throw std::out_of_range "List index out of bounds (<index>)" for
    // an index outside 0 .. count() - 1.
    bool checked(int index) const;
    void setChecked(int index, bool checked);

    // The selected item, or -1.
    int selectedIndex() const;

protected:
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool notified(WORD code) override;
    void drawItem(const DrawnItem& item) const override;
    std::wstring accessibleItemName(int index) const override;
    long accessibleItemRole() const override { return ROLE_SYSTEM_CHECKBUTTON; }
    long accessibleItemMarks(int index) const override;

private:
    void toggle(int index);
    void mousePressed(LPARAM lParam);

    std::vector<bool> marks_;
    bool mouseDown_ = false;
};

}  // namespace win
