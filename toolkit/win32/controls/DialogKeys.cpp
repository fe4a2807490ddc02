#include "toolkit/win32/controls/DialogKeys.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "toolkit/win32/Application.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/controls/Button.h"
#include "toolkit/win32/controls/PageControl.h"

namespace win {

namespace {

// The focusable controls under a window in tab order: z-order, depth first
// into containers, skipping hidden and disabled ones and what they hold.
void collectTabStops(HWND parent, std::vector<HWND>& stops) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG style = GetWindowLongA(child, GWL_STYLE);
        if (!(style & WS_VISIBLE) || (style & WS_DISABLED)) continue;
        if (style & WS_TABSTOP) stops.push_back(child);
        if (GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) collectTabStops(child, stops);
    }
}

std::vector<HWND> tabStopsOf(HWND form) {
    std::vector<HWND> stops;
    collectTabStops(form, stops);
    return stops;
}

void moveFocus(HWND form, bool backwards) {
    const std::vector<HWND> stops = tabStopsOf(form);
    if (stops.empty()) return;
    // The focus may sit in a part of a control (the edit of a combo box).
    auto at = stops.end();
    for (HWND w = GetFocus(); w && w != form && at == stops.end(); w = GetParent(w))
        at = std::find(stops.begin(), stops.end(), w);
    const int count = static_cast<int>(stops.size());
    int index = at == stops.end() ? (backwards ? 0 : -1) : static_cast<int>(at - stops.begin());
    index = (index + (backwards ? count - 1 : 1)) % count;
    HWND next = stops[index];
    SetFocus(next);
    // As in any dialog, an edit box reached by Tab has its text selected.
    if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageA(next, EM_SETSEL, 0, -1);
}

void press(HWND button) {
    if (auto* control = dynamic_cast<Button*>(Control::fromHandle(button)))
        Application::instance().guarded([control] { control->click(); });
}

bool wantsKey(HWND focus, MSG& message, LRESULT wanted) {
    const LRESULT code =
        SendMessageA(focus, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
    return (code & (wanted | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0;
}

bool held(int key) { return GetKeyState(key) < 0; }

// Ctrl+Tab and Ctrl+PageDown turn to the next page, Ctrl+Shift+Tab and
// Ctrl+PageUp to the one before, as in a property sheet.
std::optional<bool> pageTurn(const MSG& message) {
    if (message.message != WM_KEYDOWN || !held(VK_CONTROL) || held(VK_MENU)) return std::nullopt;
    switch (message.wParam) {
        case VK_TAB: return !held(VK_SHIFT);
        case VK_NEXT: return true;
        case VK_PRIOR: return false;
        default: return std::nullopt;
    }
}

BOOL CALLBACK findPageControl(HWND window, LPARAM found) {
    auto* pages = dynamic_cast<PageControl*>(Control::fromHandle(window));
    if (!pages || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<PageControl**>(found) = pages;
    return FALSE;
}

// The pages the keys turn: those the focus is on, or else the form's first.
PageControl* pageControlFor(HWND focus, HWND form) {
    for (HWND w = focus; w && w != form; w = GetParent(w))
        if (auto* pages = dynamic_cast<PageControl*>(Control::fromHandle(w))) return pages;
    PageControl* found = nullptr;
    EnumChildWindows(form, findPageControl, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Once the keyboard is used the focus rectangle shows where the focus is,
// and Alt shows the mnemonics too.
void showKeyboardCues(HWND form, const MSG& message) {
    WORD cues = 0;
    if (message.message == WM_KEYDOWN) cues = UISF_HIDEFOCUS;
    if (message.message == WM_SYSKEYDOWN) cues = UISF_HIDEFOCUS | UISF_HIDEACCEL;
    if (cues) SendMessageA(form, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, cues), 0);
}

}  // namespace

HWND firstTabStop(HWND form) {
    const std::vector<HWND> stops = tabStopsOf(form);
    return stops.empty() ? nullptr : stops.front();
}

bool handleDialogKey(MSG& message) {
    if (!message.hwnd) return false;
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    Form* form = Form::fromHandle(root);
    // A form without a focused control takes its keys itself (the saver does).
    if (!form || message.hwnd == root) return false;
    showKeyboardCues(root, message);
    if (const std::optional<bool> forward = pageTurn(message)) {
        if (PageControl* pages = pageControlFor(message.hwnd, root)) {
            Application::instance().guarded([&] { pages->selectNextPage(*forward); });
            return true;
        }
    }
    if (message.message == WM_KEYDOWN) {
        switch (message.wParam) {
            case VK_TAB:
                if (wantsKey(message.hwnd, message, DLGC_WANTTAB) || held(VK_CONTROL) ||
                    held(VK_MENU))
                    break;
                moveFocus(root, held(VK_SHIFT));
                return true;
            case VK_RETURN:
                if (wantsKey(message.hwnd, message, 0)) break;
                if (dynamic_cast<Button*>(Control::fromHandle(message.hwnd)))
                    press(message.hwnd);
                else
                    press(form->defaultButton());
                return true;
            case VK_ESCAPE:
                if (wantsKey(message.hwnd, message, 0)) break;
                press(form->cancelButton());
                return true;
            default: break;
        }
    }
    return IsDialogMessageA(root, &message);
}

}  // namespace win
