#include "toolkit/win32/controls/ComboBox.h"

#include "toolkit/win32/WideText.h"
#include "toolkit/win32/controls/ListItems.h"

namespace win {

namespace {

// The open list's frame, above and below its items.
constexpr int kListFrame = 2;

}  // namespace

ComboBox::ComboBox(HWND parent, const Bounds& bounds, const std::vector<std::string>& items)
    : Control(parent, bounds, "COMBOBOX", "",
              CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP),
      items_(items) {
    for (const std::string& text : items_)
        SendMessageA(handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    setBounds(bounds);
}

void ComboBox::setBounds(const Bounds& bounds) {
    // The window's height is the closed box's and the open list's together.
    const auto itemHeight = static_cast<int>(SendMessageA(handle(), CB_GETITEMHEIGHT, 0, 0));
    Control::setBounds(
        {bounds.left, bounds.top, bounds.width, bounds.height + itemHeight * count() + kListFrame});
    setClosedComboHeight(handle(), bounds.height);
}

std::string ComboBox::item(int index) const {
    checkListIndex(index, count());
    return items_[index];
}

void ComboBox::setSelected(int index) {
    checkListIndex(index, count());
    SendMessageA(handle(), CB_SETCURSEL, index, 0);
    followSelection();
}

void ComboBox::followSelection() {
    const auto shown = static_cast<int>(SendMessageA(handle(), CB_GETCURSEL, 0, 0));
    if (shown == selected_ || shown < 0 || shown >= count()) return;
    selected_ = shown;
    if (onChange) onChange();
}

bool ComboBox::handleNotification(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_COMMAND) return false;
    switch (HIWORD(wParam)) {
        // Moved to in the list or the closed box; or the list closed, which
        // may have gone back to the item chosen before it opened.
        case CBN_SELCHANGE:
        case CBN_SELENDCANCEL:
        case CBN_CLOSEUP: followSelection(); break;
        default: return false;
    }
    result = 0;
    return true;
}

AccessibleFacts ComboBox::accessibleFacts(long child) const {
    AccessibleFacts facts = Control::accessibleFacts(child);
    facts.role = ROLE_SYSTEM_COMBOBOX;
    facts.state = accessibleBaseState();
    facts.value = selected_ < 0 ? std::wstring() : wideFromAnsi(items_[selected_]);
    return facts;
}

}  // namespace win
