#include "toolkit/win32/CallbackWindow.h"

#include <stdexcept>
#include <string>

#include "toolkit/win32/Application.h"

namespace win {

namespace {

void registerClass(const char* className, WNDPROC windowProc) {
    const HINSTANCE module = Application::instance().module();
    WNDCLASSA windowClass = {};
    if (GetClassInfoA(module, className, &windowClass)) return;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = module;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    if (!RegisterClassA(&windowClass))
        throw std::runtime_error(std::string("Cannot register window class ") + className);
}

}  // namespace

CallbackWindow::CallbackWindow(const char* className, Handler handler)
    : CallbackWindow(className, 0, HWND_MESSAGE, std::move(handler)) {}

CallbackWindow::CallbackWindow(const char* className, DWORD style, HWND parent, Handler handler)
    : handler_(std::move(handler)) {
    registerClass(className, windowProc);
    window_.reset(CreateWindowExA(0, className, "", style, 0, 0, 0, 0, parent, nullptr,
                                  Application::instance().module(), this));
    if (!window_) throw std::runtime_error(std::string("Cannot create window ") + className);
}

LRESULT CALLBACK CallbackWindow::windowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<CallbackWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<CallbackWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    LRESULT result = 0;
    bool handled = false;
    if (self)
        Application::instance().guarded(
            [&] { handled = self->handler_(message, wParam, lParam, result); });
    return handled ? result : DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace win
