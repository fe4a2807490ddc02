#include <windows.h>

#include "tests/win/support/ScreenPixels.h"

#include <cstring>
#include <stdexcept>

#include "toolkit/win32/Handles.h"

namespace bench {

namespace {

gfx::Bitmap capture(int left, int top, int width, int height) {
    gfx::Bitmap picture(width, height);
    if (width <= 0 || height <= 0) return picture;
    win::WindowDc source(nullptr);
    win::UniqueMemoryDc memory(CreateCompatibleDC(source.get()));
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first, as gfx::Bitmap
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    win::UniqueGdiObject section(
        CreateDIBSection(source.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!section || !bits) throw std::runtime_error("cannot create a DIB section");
    {
        win::SelectedObject selected(memory.get(), section.get());
        BitBlt(memory.get(), 0, 0, width, height, source.get(), left, top, SRCCOPY);
        GdiFlush();
    }
    const auto* pixels = static_cast<const gfx::Pixel*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, pixels[static_cast<size_t>(y) * width + x] & 0x00FFFFFF);
    return picture;
}

}  // namespace

int screenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int screenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

gfx::Pixel screenPixel(int x, int y) { return capture(x, y, 1, 1).pixel(0, 0); }

gfx::Bitmap captureScreen() { return capture(0, 0, screenWidth(), screenHeight()); }

gfx::Bitmap captureDesktop() {
    return capture(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                   GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

gfx::Bitmap captureWindow(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    return capture(origin.x, origin.y, client.right, client.bottom);
}

}  // namespace bench
