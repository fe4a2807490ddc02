#include "toolkit/win32/controls/CheckListBox.h"

#include <windowsx.h>

#include <stdexcept>

#include "toolkit/win32/VisualStyles.h"
#include "toolkit/win32/WideText.h"
#include "toolkit/win32/controls/ListItems.h"

namespace win {

namespace {

constexpr int kBoxSize = 13;
constexpr int kBoxMargin = 2;
constexpr int kDefaultItemHeight = 16;
constexpr int kCheckBoxPart = 3;       // BP_CHECKBOX of the "BUTTON" style class
constexpr int kUncheckedNormal = 1;    // CBS_UNCHECKEDNORMAL
constexpr int kCheckedNormal = 5;      // CBS_CHECKEDNORMAL
constexpr int kUncheckedDisabled = 4;  // CBS_UNCHECKEDDISABLED
constexpr int kCheckedDisabled = 8;    // CBS_CHECKEDDISABLED

// Where an item's box lies, from the item's rectangle.
RECT boxIn(const RECT& item) {
    const int top = item.top + (item.bottom - item.top - kBoxSize) / 2;
    return {item.left + kBoxMargin, top, item.left + kBoxMargin + kBoxSize, top + kBoxSize};
}

int textLeft(const RECT& item) { return item.left + 2 * kBoxMargin + kBoxSize; }

}  // namespace

CheckListBox::CheckListBox(HWND parent, const Bounds& bounds)
    : OwnerDrawnList(parent, bounds, "LISTBOX", "",
                     LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                         WS_VSCROLL | WS_TABSTOP,
                     WS_EX_CLIENTEDGE) {
    setItemHeight(kDefaultItemHeight);
}

void CheckListBox::setItemHeight(int height) {
    SendMessageA(handle(), LB_SETITEMHEIGHT, 0, height);
    InvalidateRect(handle(), nullptr, TRUE);
}

int CheckListBox::itemHeight() const {
    return static_cast<int>(SendMessageA(handle(), LB_GETITEMHEIGHT, 0, 0));
}

void CheckListBox::addItem(const std::string& text) {
    if (SendMessageA(handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())) < 0)
        throw std::runtime_error("Cannot add the item " + text);
    marks_.push_back(false);
}

int CheckListBox::count() const { return static_cast<int>(marks_.size()); }

std::string CheckListBox::item(int index) const {
    checkListIndex(index, count());
    return listBoxText(handle(), index);
}

bool CheckListBox::checked(int index) const {
    checkListIndex(index, count());
    return marks_[index];
}

void CheckListBox::setChecked(int index, bool checked) {
    checkListIndex(index, count());
    if (marks_[index] == checked) return;
    marks_[index] = checked;
    RECT item = {};
    SendMessageA(handle(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    InvalidateRect(handle(), &item, FALSE);
    notifyAccessible(EVENT_OBJECT_STATECHANGE, handle(), index + 1);
}

std::wstring CheckListBox::accessibleItemName(int index) const {
    return wideFromAnsi(listBoxText(handle(), index));
}

long CheckListBox::accessibleItemMarks(int index) const {
    return marks_[index] ? STATE_SYSTEM_CHECKED : 0;
}

int CheckListBox::selectedIndex() const {
    return static_cast<int>(SendMessageA(handle(), LB_GETCURSEL, 0, 0));
}

void CheckListBox::toggle(int index) {
    if (index < 0 || index >= count()) return;
    setChecked(index, !marks_[index]);
    if (onClickCheck) onClickCheck();
}

void CheckListBox::mousePressed(LPARAM lParam) {
    const POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const LRESULT hit = SendMessageA(handle(), LB_ITEMFROMPOINT, 0, MAKELPARAM(at.x, at.y));
    if (HIWORD(hit) != 0) return;  // below the last item
    const int index = LOWORD(hit);
    RECT item = {};
    SendMessageA(handle(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    if (at.x < textLeft(item)) toggle(index);
}

bool CheckListBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            mouseDown_ = true;
            mousePressed(lParam);
            result = callDefault(message, wParam, lParam);
            return true;
        case WM_LBUTTONUP:
            result = callDefault(message, wParam, lParam);
            // One click, one onClick, whatever the selection did meanwhile.
            if (mouseDown_) {
                mouseDown_ = false;
                if (onClick) onClick();
            }
            return true;
        case WM_KEYDOWN:
            if (wParam != VK_SPACE) return false;
            toggle(selectedIndex());
            result = 0;
            return true;
        case WM_CHAR:
            // Space only toggles: the list would search for an item starting with it.
            if (wParam != ' ') return false;
            result = 0;
            return true;
        default: return false;
    }
}

bool CheckListBox::notified(WORD code) {
    // A selection changed by the mouse is the click's: onClick runs once, at the release.
    if (code != LBN_SELCHANGE || mouseDown_) return false;
    if (onClick) onClick();
    return true;
}

void CheckListBox::drawItem(const DrawnItem& drawn) const {
    const bool mark = marks_[drawn.index()];
    const bool disabled = !enabled();
    const RECT box = boxIn(drawn.area());
    const int state = disabled ? (mark ? kCheckedDisabled : kUncheckedDisabled)
                               : (mark ? kCheckedNormal : kUncheckedNormal);
    if (!drawThemedPart(handle(), L"BUTTON", kCheckBoxPart, state, drawn.dc(), box)) {
        RECT frame = box;
        DrawFrameControl(
            drawn.dc(), &frame, DFC_BUTTON,
            DFCS_BUTTONCHECK | (mark ? DFCS_CHECKED : 0) | (disabled ? DFCS_INACTIVE : 0));
    }
    drawn.drawText(this->item(drawn.index()), textLeft(drawn.area()), !disabled, false);
}

}  // namespace win
