#pragma once

#include <windows.h>

#include <functional>

#include "toolkit/win32/Handles.h"

namespace win {

// A window of the toolkit's own controls whose messages go to one handler:
// a hidden message-only window for timers and media notifications, or a
// child window that draws.
class CallbackWindow {
public:
    // Returns true when it handled the message, with the result to give back.
    // An error escaping it is shown in the standard error box.
    using Handler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

    // A hidden window that only receives messages.
    CallbackWindow(const char* className, Handler handler);
    CallbackWindow(const char* className, DWORD style, HWND parent, Handler handler);
    CallbackWindow(const CallbackWindow&) = delete;
    CallbackWindow& operator=(const CallbackWindow&) = delete;

    HWND handle() const { return window_.get(); }

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Handler handler_;
    UniqueWindow window_;
};

}  // namespace win
