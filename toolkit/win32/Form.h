#pragma once

#include <windows.h>

#include <string>

#include "toolkit/win32/Handles.h"

namespace win {

// A top-level window owned by the application window, created hidden.
// Subclasses publish FormCreate, FormActivate and FormClose as each window
// needs them and handle further messages in handleMessage.
class Form {
public:
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    // Creates the window (hidden), then runs FormCreate.
    void create();
    void show();
    // Asks the form to close: FormClose runs, then the window is destroyed.
    void close();

    HWND handle() const { return window_.get(); }
    bool exists() const { return static_cast<bool>(window_); }

protected:
    struct CreateParams {
        std::string className;
        std::string caption;
        DWORD style = WS_OVERLAPPED | WS_CAPTION;
        DWORD exStyle = 0;
        int left = CW_USEDEFAULT;
        int top = CW_USEDEFAULT;
        int width = CW_USEDEFAULT;
        int height = CW_USEDEFAULT;
        HBRUSH background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        HCURSOR cursor = LoadCursor(nullptr, IDC_ARROW);
    };
    virtual CreateParams createParams() const = 0;

    virtual void FormCreate() {}
    virtual void FormActivate() {}
    virtual void FormClose() {}

    // Messages the form handles itself; return true when handled.
    virtual bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    UniqueWindow window_;
    bool closing_ = false;
};

}  // namespace win
