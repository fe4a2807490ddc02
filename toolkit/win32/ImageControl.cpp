#include "toolkit/win32/ImageControl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace win {

namespace {

gfx::Rect fromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

void copyArea(HDC target, HDC source, const gfx::Rect& r) {
    if (r.empty()) return;
    BitBlt(target, r.left, r.top, r.width(), r.height(), source, r.left, r.top, SRCCOPY);
}

}  // namespace

ImageControl::ImageControl(HWND parent, gfx::Bitmap& picture)
    : picture_(picture),
      memoryDc_(CreateCompatibleDC(nullptr)),
      window_("TQvImage", WS_CHILD | WS_VISIBLE, parent,
              [this](UINT message, WPARAM, LPARAM, LRESULT& result) {
                  return handleMessage(message, result);
              }) {
    if (!memoryDc_) throw std::runtime_error("Cannot create a memory device context");
    // Last: from here on the destructor must give the picture its memory back.
    picture_.placeIn(this);
}

ImageControl::~ImageControl() { picture_.placeIn(nullptr); }

void ImageControl::setBounds(const gfx::Rect& bounds) {
    MoveWindow(handle(), bounds.left, bounds.top, bounds.width(), bounds.height(), TRUE);
}

gfx::Pixel* ImageControl::allocate(int width, int height) {
    // A new size changes what lies beyond the picture too.
    InvalidateRect(handle(), nullptr, FALSE);
    if (width == 0 || height == 0) {
        selection_.reset();
        section_.reset();
        return nullptr;
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first, as the picture's
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    UniqueGdiObject section(
        CreateDIBSection(memoryDc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!section || !bits)
        throw std::runtime_error("No memory for a picture of " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
    selection_.reset();
    section_ = std::move(section);
    selection_.emplace(memoryDc_.get(), section_.get());
    return static_cast<gfx::Pixel*>(bits);
}

void ImageControl::present() {
    const std::vector<gfx::Rect>& damage = picture_.damage();
    if (!damage.empty()) {
        WindowDc dc(handle());
        const gfx::Rect whole = picture_.bounds();
        const auto coversAll = [&](const gfx::Rect& r) {
            return r.normalized().intersected(whole) == whole;
        };
        if (std::any_of(damage.begin(), damage.end(), coversAll)) {
            // A new size and the black fill after it each changed the whole
            // picture: at 7680 x 4320 every copy of it costs the first
            // photograph tens of milliseconds. It goes once, and the paint
            // that sizing the window asked for is done with it.
            copyArea(dc.get(), memoryDc_.get(), whole);
            const RECT shown = {0, 0, whole.right, whole.bottom};
            ValidateRect(handle(), &shown);
        } else {
            for (const gfx::Rect& damaged : damage)
                copyArea(dc.get(), memoryDc_.get(), damaged.normalized().intersected(whole));
        }
    }
    picture_.clearDamage();
}

bool ImageControl::handleMessage(UINT message, LRESULT& result) {
    switch (message) {
        case WM_PAINT:
            paint();
            result = 0;
            return true;
        case WM_ERASEBKGND:  // paint() covers everything
            result = 1;
            return true;
        case WM_NCHITTEST:
            result = HTTRANSPARENT;
            return true;
        default:
            return false;
    }
}

void ImageControl::paint() {
    PaintDc dc(handle());
    copyArea(dc.get(), memoryDc_.get(), fromRect(dc.area()).intersected(picture_.bounds()));
    RECT client = {};
    GetClientRect(handle(), &client);
    const auto black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    const RECT right = {picture_.width(), 0, client.right, client.bottom};
    const RECT below = {0, picture_.height(), client.right, client.bottom};
    if (right.left < right.right) FillRect(dc.get(), &right, black);
    if (below.top < below.bottom) FillRect(dc.get(), &below, black);
}

}  // namespace win
