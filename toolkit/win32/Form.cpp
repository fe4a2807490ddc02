#include "toolkit/win32/Form.h"

#include <stdexcept>

#include "toolkit/win32/Application.h"

namespace win {

void Form::create() {
    Application& app = Application::instance();
    const CreateParams params = createParams();
    WNDCLASSA windowClass = {};
    if (!GetClassInfoA(app.module(), params.className.c_str(), &windowClass)) {
        windowClass.lpfnWndProc = windowProc;
        windowClass.hInstance = app.module();
        windowClass.hCursor = params.cursor;
        windowClass.hbrBackground = params.background;
        windowClass.hIcon = LoadIconA(app.module(), "MAINICON");
        windowClass.lpszClassName = params.className.c_str();
        if (!RegisterClassA(&windowClass))
            throw std::runtime_error("Cannot register window class " + params.className);
    }
    HWND window = CreateWindowExA(params.exStyle, params.className.c_str(), params.caption.c_str(),
                                  params.style & ~WS_VISIBLE, params.left, params.top,
                                  params.width, params.height, app.handle(), nullptr, app.module(),
                                  this);
    if (!window) throw std::runtime_error("Cannot create window " + params.className);
    app.guarded([this] { FormCreate(); });
}

void Form::show() {
    ShowWindow(handle(), SW_SHOW);
    SetForegroundWindow(handle());
}

void Form::close() {
    if (!exists() || closing_) return;
    closing_ = true;
    Application::instance().guarded([this] { FormClose(); });
    window_.reset();
}

bool Form::handleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) Application::instance().guarded([this] { FormActivate(); });
            return false;
        case WM_CLOSE:
            close();
            result = 0;
            return true;
        default:
            return false;
    }
}

LRESULT Form::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    bool handled = false;
    Application::instance().guarded([&] { handled = handleMessage(message, wParam, lParam, result); });
    if (message == WM_NCDESTROY) {
        HWND window = window_.release();
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        Application::instance().mainFormDestroyed(*this);
        return DefWindowProcA(window, message, wParam, lParam);
    }
    return handled ? result : DefWindowProcA(handle(), message, wParam, lParam);
}

LRESULT CALLBACK Form::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        form->window_.reset(window);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!form) return DefWindowProcA(window, message, wParam, lParam);
    return form->dispatch(message, wParam, lParam);
}

}  // namespace win
