#include "toolkit/win32/controls/ListItems.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/win32/HighContrast.h"
#include "toolkit/win32/WideText.h"

namespace win {

namespace {

constexpr int kTextMargin = 2;

std::string itemText(HWND window, int index, UINT lengthMessage, UINT textMessage) {
    const LRESULT length = SendMessageA(window, lengthMessage, index, 0);
    if (length < 0) return {};
    std::string text(length + 1, '\0');
    const LRESULT copied =
        SendMessageA(window, textMessage, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied < 0 ? 0 : copied);
    return text;
}

// Until the keyboard is used the system may hide focus rectangles.
bool showsFocus(const DRAWITEMSTRUCT& item) {
    return (item.itemState & ODS_FOCUS) &&
           (!(item.itemState & ODS_NOFOCUSRECT) || highContrastOn());
}

}  // namespace

void checkListIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

std::string listBoxText(HWND list, int index) {
    return itemText(list, index, LB_GETTEXTLEN, LB_GETTEXT);
}

void setClosedComboHeight(HWND combo, int height) {
    // The closed box is its selection field and a frame around it, whose
    // size depends on the style: the field is sized until the whole fits.
    // (The field's size is not read back: Wine reads back more than was set.)
    auto field = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, -1, 0));
    for (int attempt = 0; attempt < 3; ++attempt) {
        RECT outer = {};
        GetWindowRect(combo, &outer);
        const int difference = height - (outer.bottom - outer.top);
        if (difference == 0) return;
        field = std::max(1, field + difference);
        SendMessageA(combo, CB_SETITEMHEIGHT, -1, field);
    }
}

DrawnItem::DrawnItem(const DRAWITEMSTRUCT& item, int count)
    : item_(item),
      exists_(item.itemID != static_cast<UINT>(-1) && static_cast<int>(item.itemID) < count) {
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
    if (!exists_ && showsFocus(item)) DrawFocusRect(item.hDC, &item.rcItem);
}

int DrawnItem::topFor(int height) const {
    return area().top + (area().bottom - area().top - height) / 2;
}

void DrawnItem::drawText(const std::string& text, int left, bool enabled, bool tight) const {
    drawText(wideFromAnsi(text), left, enabled, tight);
}

void DrawnItem::drawText(const std::wstring& text, int left, bool enabled, bool tight) const {
    RECT band = area();
    band.left = left;
    if (tight) {
        SIZE extent = {};
        GetTextExtentPoint32W(dc(), text.c_str(), static_cast<int>(text.size()), &extent);
        band.right = std::min<LONG>(band.right, left + extent.cx + 2 * kTextMargin);
    }
    const bool selected = (item_.itemState & ODS_SELECTED) != 0;
    FillRect(dc(), &band, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetBkMode(dc(), TRANSPARENT);
    SetTextColor(dc(), GetSysColor(!enabled   ? COLOR_GRAYTEXT
                                   : selected ? COLOR_HIGHLIGHTTEXT
                                              : COLOR_WINDOWTEXT));
    RECT inner = band;
    inner.left += kTextMargin;
    DrawTextW(dc(), text.c_str(), static_cast<int>(text.size()), &inner,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (showsFocus(item_)) DrawFocusRect(dc(), &band);
}

bool OwnerDrawnList::handleNotification(UINT message, WPARAM wParam, LPARAM lParam,
                                        LRESULT& result) {
    switch (message) {
        case WM_COMMAND:
            if (isListBox() && HIWORD(wParam) == LBN_SELCHANGE) announceSelection();
            if (!notified(HIWORD(wParam))) return false;
            result = 0;
            return true;
        case WM_DRAWITEM: {
            const DrawnItem item(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), count());
            if (item.exists()) drawItem(item);
            result = TRUE;
            return true;
        }
        default: return false;
    }
}

bool OwnerDrawnList::isListBox() const {
    char name[16] = {};
    GetClassNameA(handle(), name, sizeof name);
    return lstrcmpiA(name, "ListBox") == 0;
}

void OwnerDrawnList::announceSelection() const {
    const LRESULT selected = SendMessageA(handle(), LB_GETCURSEL, 0, 0);
    if (selected < 0) return;
    const long child = static_cast<long>(selected) + 1;
    notifyAccessible(EVENT_OBJECT_SELECTION, handle(), child);
    if (focused()) notifyAccessible(EVENT_OBJECT_FOCUS, handle(), child);
}

long OwnerDrawnList::accessibleItemCount() const { return isListBox() ? count() : 0; }

bool OwnerDrawnList::accessibleItemBounds(long child, RECT& screen) const {
    if (!isListBox() || child < 1 || child > count()) return false;
    if (SendMessageA(handle(), LB_GETITEMRECT, child - 1, reinterpret_cast<LPARAM>(&screen)) ==
        LB_ERR)
        return false;
    MapWindowPoints(handle(), nullptr, reinterpret_cast<POINT*>(&screen), 2);
    return true;
}

AccessibleFacts OwnerDrawnList::accessibleFacts(long child) const {
    AccessibleFacts facts;
    if (child == CHILDID_SELF) {
        facts = Control::accessibleFacts(child);
        facts.role = isListBox() ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_COMBOBOX;
        facts.state = accessibleBaseState();
        if (!isListBox()) {
            const LRESULT chosen = SendMessageA(handle(), CB_GETCURSEL, 0, 0);
            facts.value = chosen < 0 || chosen >= count()
                              ? std::wstring()
                              : accessibleItemName(static_cast<int>(chosen));
        }
        return facts;
    }
    const int index = static_cast<int>(child - 1);
    facts.name = accessibleItemName(index);
    facts.role = accessibleItemRole();
    long state = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | accessibleItemMarks(index);
    if (SendMessageA(handle(), LB_GETCURSEL, 0, 0) == index) state |= STATE_SYSTEM_SELECTED;
    if (focused() && SendMessageA(handle(), LB_GETCARETINDEX, 0, 0) == index)
        state |= STATE_SYSTEM_FOCUSED;
    RECT item = {};
    RECT client = {};
    GetClientRect(handle(), &client);
    SendMessageA(handle(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    if (item.bottom <= client.top || item.top >= client.bottom) state |= STATE_SYSTEM_OFFSCREEN;
    if (!enabled()) state |= STATE_SYSTEM_UNAVAILABLE;
    facts.state = state;
    return facts;
}

}  // namespace win
