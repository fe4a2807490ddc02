#pragma once

#include <windows.h>

#include <chrono>
#include <string>

#include "tests/win/support/Input.h"
#include "tests/win/support/Wait.h"
#include "toolkit/win32/Application.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/controls/Control.h"

namespace bench {

// A plain form to put controls on, shown, active and centred; its client
// area is the place the controls' bounds count from.
class ControlHost : public win::Form {
public:
    explicit ControlHost(int clientWidth = 440, int clientHeight = 340,
                         const std::string& className = "TControlHost");
    ~ControlHost() override;

    int activations = 0;

protected:
    CreateParams createParams() const override;
    void FormActivate() override { ++activations; }

private:
    int clientWidth_;
    int clientHeight_;
    std::string className_;
};

// Waits for the condition while the toolkit's own loop hands the messages
// on, dialog keys included.
template <typename Condition>
bool pumpUntil(Condition&& condition, std::chrono::milliseconds timeout = kPatience) {
    return waitUntil(
        [&] {
            win::Application::instance().processMessages();
            return condition();
        },
        timeout);
}

// Handles everything queued now, input included. Tests that a thing did not
// happen check it after a thing that did, from the same input.
void settle();

// Real input: a click at a point of a window's client area.
void clickAt(HWND window, POINT point, DWORD downFlag = MOUSEEVENTF_LEFTDOWN,
             DWORD upFlag = MOUSEEVENTF_LEFTUP);
void clickCentre(HWND window);
void doubleClickAt(HWND window, POINT point);

}  // namespace bench
