#include "saver/setup/TSetup.h"

namespace {
constexpr char kClassName[] = "TSetup";
constexpr int kClientWidth = 438;
constexpr int kClientHeight = 370;
}  // namespace

win::Form::CreateParams TSetup::createParams() const {
    CreateParams params;
    params.className = kClassName;
    params.caption = "Ostrelle - QV";
    params.style = WS_POPUP | WS_CAPTION | WS_DLGFRAME | WS_SYSMENU;
    params.exStyle = WS_EX_DLGMODALFRAME;
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, params.style, FALSE, params.exStyle);
    params.width = frame.right - frame.left;
    params.height = frame.bottom - frame.top;
    params.left = (GetSystemMetrics(SM_CXSCREEN) - params.width) / 2;
    params.top = (GetSystemMetrics(SM_CYSCREEN) - params.height) / 2;
    return params;
}
