#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/win32/controls/Control.h"

namespace win {

// A drop-down list of fixed texts, one of which is chosen; nothing can be
// typed into the box. The mouse chooses in the opened list; the keyboard
// with Up, Down, Home, End and first letters in the closed box, or Alt+Down
// and F4 to open the list (Enter or a click there takes the item, Esc
// closes it). onChange runs whenever the chosen item changes, from the user
// or from code: while the list is open, each item moved to is chosen, and
// the one the box shows once it closes (Windows goes back to the item of
// before on Esc). Choosing the item chosen already runs nothing.
class ComboBox : public Control {
public:
    // bounds: the closed box; the list opens below it with room for every item.
    ComboBox(HWND parent, const Bounds& bounds, const std::vector<std::string>& items);

    std::function<void()> onChange;

    int count() const { return static_cast<int>(items_.size()); }
    std::string item(int index) const;
    // -1 while nothing is chosen, as at creation.
    int selected() const { return selected_; }
    // Throws std::out_of_range "List index out of bounds (<index>)", changing
    // nothing, for an index outside 0 .. count - 1.
    void setSelected(int index);

    void setBounds(const Bounds& bounds) override;

    AccessibleFacts accessibleFacts(long child) const override;

protected:
    bool handleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    // The box shows another item than the one last chosen: it is chosen now.
    void followSelection();

    std::vector<std::string> items_;
    int selected_ = -1;
};

}  // namespace win
