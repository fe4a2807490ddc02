#include "toolkit/win32/controls/Image.h"

#include <stdexcept>

#include "toolkit/graphics/BmpFile.h"
#include "toolkit/win32/Application.h"
#include "toolkit/win32/BitmapDrawing.h"
#include "toolkit/win32/BmpResource.h"
#include "toolkit/win32/WideText.h"

namespace win {

namespace {

SIZE iconSize(HICON icon) {
    ICONINFO info = {};
    if (!GetIconInfo(icon, &info)) return {};
    // GetIconInfo hands over copies of the icon's bitmaps.
    const UniqueGdiObject mask(info.hbmMask);
    const UniqueGdiObject colour(info.hbmColor);
    BITMAP bitmap = {};
    GetObjectA(mask.get(), sizeof bitmap, &bitmap);
    // A monochrome icon keeps its picture and mask one above the other.
    return {bitmap.bmWidth, colour ? bitmap.bmHeight : bitmap.bmHeight / 2};
}

}  // namespace

Image::Image(HWND parent, const Bounds& bounds)
    : Control(parent, bounds, ownWindowClass("TQvPicture"), "", 0) {}

void Image::setPicture(const gfx::Bitmap& picture) {
    picture_ = picture;
    icon_.reset();
    pictureChanged(picture_.width(), picture_.height());
}

void Image::invalidate() { InvalidateRect(handle(), nullptr, FALSE); }

void Image::loadFromFile(const std::string& path) {
    picture_ = gfx::loadBmpFile(path);
    icon_.reset();
    pictureChanged(picture_.width(), picture_.height());
}

void Image::loadBmpResource(const std::string& name) { setPicture(win::loadBmpResource(name)); }

void Image::loadIconResource(const std::string& name) {
    // Sizes of zero: the icon's own size.
    UniqueIcon icon(static_cast<HICON>(
        LoadImageA(Application::instance().module(), name.c_str(), IMAGE_ICON, 0, 0, 0)));
    if (!icon) throw std::runtime_error("The program has no icon " + name);
    iconSize_ = iconSize(icon.get());
    icon_ = std::move(icon);
    picture_ = gfx::Bitmap();
    pictureChanged(iconSize_.cx, iconSize_.cy);
}

void Image::pictureChanged(int width, int height) {
    if (autoSize_)
        SetWindowPos(handle(), nullptr, 0, 0, width, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    invalidate();
}

void Image::paint() {
    PaintDc dc(handle());
    if (icon_) {
        paintParentBackground(handle(), dc.get());
        DrawIconEx(dc.get(), 0, 0, icon_.get(), iconSize_.cx, iconSize_.cy, 0, nullptr, DI_NORMAL);
        return;
    }
    const int saved = SaveDC(dc.get());
    ExcludeClipRect(dc.get(), 0, 0, picture_.width(), picture_.height());
    paintParentBackground(handle(), dc.get());
    RestoreDC(dc.get(), saved);
    drawBitmap(dc.get(), picture_, 0, 0);
}

bool Image::handleMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    switch (message) {
        case WM_ERASEBKGND:  // paint() covers everything
            result = 1;
            return true;
        case WM_PAINT:
            paint();
            result = 0;
            return true;
        default: return false;
    }
}

AccessibleFacts Image::accessibleFacts(long child) const {
    AccessibleFacts facts = Control::accessibleFacts(child);
    facts.role = ROLE_SYSTEM_GRAPHIC;
    facts.state = accessibleBaseState() | STATE_SYSTEM_READONLY;
    if (!description_.empty()) facts.description = wideFromAnsi(description_);
    return facts;
}

}  // namespace win
