#include "toolkit/win32/controls/TabSheet.h"

#include "toolkit/win32/VisualStyles.h"
#include "toolkit/win32/controls/PageControl.h"

namespace win {

namespace {

constexpr int kTabPaneBody = 10;  // TABP_BODY of the "TAB" style class

Bounds boundsOf(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

}  // namespace

TabSheet::TabSheet(PageControl& pages, const std::string& caption)
    : Container(pages.handle(), boundsOf(pages.pageArea()), "TQvTabSheet"),
      pages_(pages),
      caption_(caption) {}

void TabSheet::paintBackground(HDC dc) const {
    RECT client = {};
    GetClientRect(handle(), &client);
    if (drawThemedPart(pages_.handle(), L"TAB", kTabPaneBody, 0, dc, client)) return;
    // Without a style the page shows the colour of what holds the page control.
    paintBackgroundOf(GetParent(pages_.handle()), handle(), dc);
}

}  // namespace win
