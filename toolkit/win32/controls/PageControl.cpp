#include "toolkit/win32/controls/PageControl.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

#include "toolkit/win32/controls/DialogKeys.h"

namespace win {

PageControl::PageControl(HWND parent, const Bounds& bounds)
    : Control(parent, bounds, WC_TABCONTROLA, "", WS_TABSTOP | WS_CLIPCHILDREN,
              WS_EX_CONTROLPARENT) {}

PageControl::~PageControl() = default;

TabSheet& PageControl::addPage(const std::string& caption) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    std::string text = caption;
    item.pszText = text.data();
    const int index = pageCount();
    if (SendMessageA(handle(), TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item)) != index)
        throw std::runtime_error("Cannot add the page " + caption);
    pages_.push_back(std::unique_ptr<TabSheet>(new TabSheet(*this, caption)));
    // The first tab moves the page area down; every page follows it.
    setBounds(bounds());
    if (index == 0) SendMessageA(handle(), TCM_SETCURSEL, 0, 0);
    showActivePage();
    return *pages_.back();
}

TabSheet& PageControl::page(int index) const {
    if (index < 0 || index >= pageCount())
        throw std::out_of_range("Page index out of bounds (" + std::to_string(index) + ")");
    return *pages_[index];
}

std::string PageControl::pageCaption(int index) const { return page(index).caption(); }

int PageControl::activePage() const {
    return static_cast<int>(SendMessageA(handle(), TCM_GETCURSEL, 0, 0));
}

void PageControl::setActivePage(int index) {
    page(index);  // checks the index
    SendMessageA(handle(), TCM_SETCURSEL, index, 0);
    showActivePage();
}

void PageControl::selectNextPage(bool forward) {
    const int count = pageCount();
    const int active = activePage();
    if (count < 2 || active < 0) return;
    HWND focus = GetFocus();
    const bool focusOnPage = focus && IsChild(page(active).handle(), focus);
    const int next = (active + (forward ? 1 : count - 1)) % count;
    SendMessageA(handle(), TCM_SETCURSEL, next, 0);
    showActivePage();
    if (focusOnPage) {
        HWND first = firstTabStop(page(next).handle());
        SetFocus(first ? first : handle());
    }
    if (onChange) onChange();
}

RECT PageControl::pageArea() const {
    RECT area = {};
    GetClientRect(handle(), &area);
    SendMessageA(handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    return area;
}

void PageControl::setBounds(const Bounds& bounds) {
    Control::setBounds(bounds);
    const RECT area = pageArea();
    for (const auto& sheet : pages_)
        sheet->setBounds({area.left, area.top, area.right - area.left, area.bottom - area.top});
}

void PageControl::showActivePage() {
    const int active = activePage();
    HWND focus = GetFocus();
    for (int i = 0; i < pageCount(); ++i) {
        TabSheet& sheet = *pages_[i];
        if (i == active) continue;
        // A page that goes takes no focus with it: the tabs keep it.
        if (focus && IsChild(sheet.handle(), focus)) SetFocus(handle());
        sheet.setVisible(false);
    }
    if (active < 0) return;
    TabSheet& shown = *pages_[active];
    shown.setVisible(true);
    // All of it, over whatever the tabs drew there before it showed.
    RedrawWindow(shown.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool PageControl::handleNotification(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message != WM_NOTIFY) return false;
    if (reinterpret_cast<const NMHDR*>(lParam)->code != TCN_SELCHANGE) return false;
    showActivePage();
    if (onChange) onChange();
    result = 0;
    return true;
}

}  // namespace win
