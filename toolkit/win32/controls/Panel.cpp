#include "toolkit/win32/controls/Panel.h"

#include "toolkit/win32/Handles.h"

namespace win {

Panel::Panel(HWND parent, const Bounds& bounds, Bevel bevel)
    : Container(parent, bounds, "TQvPanel"), bevel_(bevel) {}

void Panel::setColor(COLORREF color) {
    color_ = color;
    RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Panel::useParentColor() {
    color_.reset();
    RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Panel::setBevel(Bevel bevel) {
    bevel_ = bevel;
    InvalidateRect(handle(), nullptr, TRUE);
}

void Panel::paintBackground(HDC dc) const {
    if (!color_) {
        paintParentBackground(handle(), dc);
        return;
    }
    const UniqueGdiObject brush(CreateSolidBrush(*color_));
    RECT area = {};
    GetClipBox(dc, &area);
    FillRect(dc, &area, static_cast<HBRUSH>(brush.get()));
}

void Panel::paintBevel(HDC dc) const {
    if (bevel_ == Bevel::None || bevel_ == Bevel::Space) return;
    RECT client = {};
    GetClientRect(handle(), &client);
    DrawEdge(dc, &client, bevel_ == Bevel::Raised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
}

bool Panel::handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message != WM_PAINT) return Container::handleMessage(message, wParam, lParam, result);
    PaintDc dc(handle());
    paintBevel(dc.get());
    result = 0;
    return true;
}

}  // namespace win
