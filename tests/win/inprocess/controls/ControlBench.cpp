#include "tests/win/inprocess/controls/ControlBench.h"

#include "tests/win/support/Input.h"
#include "toolkit/win32/Application.h"

namespace bench {

ControlHost::ControlHost(int clientWidth, int clientHeight, const std::string& className)
    : clientWidth_(clientWidth), clientHeight_(clientHeight), className_(className) {
    create();
    show();
    waitUntil([&] { return GetForegroundWindow() == handle() && activations > 0; });
}

ControlHost::~ControlHost() { close(); }

win::Form::CreateParams ControlHost::createParams() const {
    CreateParams params;
    params.className = className_;
    params.caption = "controls";
    params.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    params.exStyle = WS_EX_TOPMOST;
    params.centerOnScreen(clientWidth_, clientHeight_);
    return params;
}

void settle() {
    pumpUntil(
        [] { return HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE)) == 0; });
}

void clickAt(HWND window, POINT point, DWORD downFlag, DWORD upFlag) {
    ClientToScreen(window, &point);
    clickOnScreen(point, downFlag, upFlag);
}

void clickCentre(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    clickAt(window, {client.right / 2, client.bottom / 2});
}

void doubleClickAt(HWND window, POINT point) {
    ClientToScreen(window, &point);
    doubleClickOnScreen(point);
}

}  // namespace bench
