#include "saver/screen/TScrn.h"

#include "saver/settings/MediaFiles.h"

namespace {
constexpr char kClassName[] = "TScrn";
}

win::Form::CreateParams TScrn::createParams() const {
    CreateParams params;
    params.className = kClassName;
    params.style = WS_POPUP;
    params.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    params.left = 0;
    params.top = 0;
    params.width = 1;
    params.height = 1;
    return params;
}

void TScrn::FormActivate() {
    if (activated_) return;
    activated_ = true;
    try {
        extractSaverMedia();
    } catch (const std::exception&) {
        // Without its pictures the saver has nothing to show: it ends quietly.
        close();
        return;
    }
    SetWindowPos(handle(), HWND_TOPMOST, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                 GetSystemMetrics(SM_CYSCREEN), SWP_SHOWWINDOW);
    ShowCursor(FALSE);
    SetCapture(handle());
}

void TScrn::FormClose() {
    cleanUpSaverMedia();
    ReleaseCapture();
    ShowCursor(TRUE);
}

bool TScrn::handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            close();
            result = 0;
            return true;
        default:
            return Form::handleMessage(message, wParam, lParam, result);
    }
}
