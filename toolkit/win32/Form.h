#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "toolkit/win32/Font.h"
#include "toolkit/win32/Handles.h"

namespace win {

// A top-level window owned by the application window, created hidden.
// Subclasses publish FormCreate, FormActivate and FormClose as each window
// needs them and handle further messages in handleMessage.
// Notifications of the controls on it go back to the controls; the message
// loops give it dialog keys (Tab, arrows, Enter, Esc, Alt+mnemonic).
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

    // Shows the form while every other form of the program is disabled, and
    // returns when it has closed, with the result given to setModalResult
    // (0 when it closed otherwise). The form that was active is enabled and
    // activated again before it returns.
    int showModal();
    // Ends showModal with this result: the form closes.
    void setModalResult(int result);

    HWND handle() const { return window_.get(); }
    bool exists() const { return static_cast<bool>(window_); }

    void setCaption(const std::string& caption);
    std::string caption() const;

    // The font of every control on the form, except those with one of their own.
    void setFont(Font font);
    // The form's font, or the default GUI font before setFont.
    HFONT font() const;

    // The background; controls that show their parent's colour follow at once.
    void setColor(COLORREF color);
    // The colour set, or the system's button face.
    COLORREF color() const;

    // Gives the focus back to the control on the form that last had it, or,
    // when that one is gone, hidden or disabled, to the first in tab order:
    // what a dialog does whenever it is activated again.
    void setFocus();
    // A control on the form took the focus (the toolkit's controls report it).
    void controlFocused(HWND control) { lastFocus_ = control; }

    // Enter and Esc press these buttons (the toolkit's Button registers itself).
    void setDefaultButton(HWND button) { defaultButton_ = button; }
    void setCancelButton(HWND button) { cancelButton_ = button; }
    HWND defaultButton() const { return defaultButton_; }
    HWND cancelButton() const { return cancelButton_; }

    // The form that owns the window, or null for any other window.
    static Form* fromHandle(HWND window);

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

        // Sizes the window for a client area of this size with the style and
        // exStyle set, and centres it on the screen.
        void centerOnScreen(int clientWidth, int clientHeight);
    };
    virtual CreateParams createParams() const = 0;

    virtual void FormCreate() {}
    // Runs when the form becomes the program's active form after another
    // form (or none) was: when it is first shown, and when a form it showed
    // modally has closed.
    virtual void FormActivate() {}
    virtual void FormClose() {}
    // Runs when the system's colours or settings change (a high-contrast
    // scheme switched on or off): a form that chose colours of its own
    // chooses again. Every control is redrawn after it.
    virtual void FormColoursChanged() {}

    // Messages the form handles itself; return true when handled.
    virtual bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void activated(WPARAM wParam);
    void coloursChanged(UINT message);
    void paintBackground(HDC dc);
    void endModal();

    UniqueWindow window_;
    bool closing_ = false;
    std::optional<Font> font_;
    std::optional<COLORREF> color_;
    UniqueGdiObject colorBrush_;
    HWND defaultButton_ = nullptr;
    HWND cancelButton_ = nullptr;
    // The control on the form that took the focus last.
    HWND lastFocus_ = nullptr;

    struct ModalState {
        std::vector<HWND> disabled;
        HWND previouslyActive = nullptr;
        int result = 0;
    };
    std::optional<ModalState> modal_;
};

}  // namespace win
