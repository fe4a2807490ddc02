#include "toolkit/win32/Form.h"

#include <stdexcept>

#include "toolkit/win32/Application.h"
#include "toolkit/win32/controls/Control.h"
#include "toolkit/win32/controls/DialogKeys.h"

namespace win {

namespace {

constexpr char kFormProperty[] = "QvToolkitForm";

// The form that last became the program's active form. A form's activation
// handler runs when it takes over from another form (or from none): a
// message box or another program giving the activation back changes nothing.
const Form* activeForm = nullptr;

BOOL CALLBACK tellFontChanged(HWND window, LPARAM font) {
    if (Control* control = Control::fromHandle(window))
        control->formFontChanged(reinterpret_cast<HFONT>(font));
    return TRUE;
}

struct ThreadWindows {
    HWND except;
    std::vector<HWND> found;
};

BOOL CALLBACK collectEnabledWindow(HWND window, LPARAM context) {
    auto* windows = reinterpret_cast<ThreadWindows*>(context);
    if (window != windows->except && IsWindowVisible(window) && IsWindowEnabled(window))
        windows->found.push_back(window);
    return TRUE;
}

BOOL CALLBACK tellColoursChanged(HWND child, LPARAM) {
    SendMessageA(child, WM_SYSCOLORCHANGE, 0, 0);
    return TRUE;
}

}  // namespace

void Form::CreateParams::centerOnScreen(int clientWidth, int clientHeight) {
    RECT frame = {0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    width = frame.right - frame.left;
    height = frame.bottom - frame.top;
    left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
}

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
    closing_ = false;
    HWND window = CreateWindowExA(params.exStyle, params.className.c_str(), params.caption.c_str(),
                                  params.style & ~WS_VISIBLE, params.left, params.top, params.width,
                                  params.height, app.handle(), nullptr, app.module(), this);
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
    // The forms it blocked come back before it goes, so one of them takes
    // the activation rather than another program.
    endModal();
    window_.reset();
}

int Form::showModal() {
    if (!exists()) throw std::logic_error("A form is shown modally after it is created");
    ModalState state;
    state.previouslyActive = GetActiveWindow();
    ThreadWindows others{handle(), {}};
    EnumThreadWindows(GetCurrentThreadId(), collectEnabledWindow,
                      reinterpret_cast<LPARAM>(&others));
    for (HWND window : others.found) EnableWindow(window, FALSE);
    state.disabled = std::move(others.found);
    modal_ = std::move(state);

    Application& app = Application::instance();
    show();
    MSG message;
    while (exists()) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The program is ending: the outer loop must see it too, and
            // this form cleans up as at any other close.
            PostQuitMessage(static_cast<int>(message.wParam));
            close();
            break;
        }
        app.dispatch(message);
    }
    endModal();
    const ModalState ended = std::move(*modal_);
    modal_.reset();
    if (ended.previouslyActive && IsWindow(ended.previouslyActive)) {
        SetActiveWindow(ended.previouslyActive);
        SetForegroundWindow(ended.previouslyActive);
    }
    return ended.result;
}

void Form::setModalResult(int result) {
    if (modal_) modal_->result = result;
    close();
}

void Form::endModal() {
    if (!modal_) return;
    for (HWND window : modal_->disabled)
        if (IsWindow(window)) EnableWindow(window, TRUE);
    modal_->disabled.clear();
}

void Form::setCaption(const std::string& caption) { SetWindowTextA(handle(), caption.c_str()); }

std::string Form::caption() const {
    std::string text(GetWindowTextLengthA(handle()) + 1, '\0');
    text.resize(GetWindowTextA(handle(), text.data(), static_cast<int>(text.size())));
    return text;
}

void Form::setFont(Font font) {
    // The old font goes only once no control uses it any more.
    const std::optional<Font> previous = std::move(font_);
    font_ = std::move(font);
    if (exists())
        EnumChildWindows(handle(), tellFontChanged, reinterpret_cast<LPARAM>(font_->handle()));
}

HFONT Form::font() const {
    return font_ ? font_->handle() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void Form::setColor(COLORREF color) {
    UniqueGdiObject brush(CreateSolidBrush(color));
    if (!brush) throw std::runtime_error("Cannot create a brush");
    color_ = color;
    colorBrush_ = std::move(brush);
    if (exists())
        RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

COLORREF Form::color() const { return color_.value_or(GetSysColor(COLOR_BTNFACE)); }

Form* Form::fromHandle(HWND window) {
    return window ? static_cast<Form*>(GetPropA(window, kFormProperty)) : nullptr;
}

void Form::activated(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE || HIWORD(wParam)) return;  // minimised: no focus
    setFocus();
}

void Form::setFocus() {
    HWND target = lastFocus_;
    if (!target || !IsChild(handle(), target) || !IsWindowVisible(target) ||
        !IsWindowEnabled(target))
        target = firstTabStop(handle());
    SetFocus(target ? target : handle());
}

void Form::coloursChanged(UINT message) {
    // Only top-level windows are told; the common controls among the
    // children keep colours of their own until they are told too.
    if (message == WM_SYSCOLORCHANGE) EnumChildWindows(handle(), tellColoursChanged, 0);
    Application::instance().guarded([this] { FormColoursChanged(); });
    RedrawWindow(handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void Form::paintBackground(HDC dc) {
    RECT area = {};
    GetClipBox(dc, &area);
    FillRect(dc, &area, static_cast<HBRUSH>(colorBrush_.get()));
}

bool Form::handleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
        case WM_ACTIVATE:
            activated(wParam);
            if (LOWORD(wParam) != WA_INACTIVE && activeForm != this) {
                activeForm = this;
                Application::instance().guarded([this] { FormActivate(); });
            }
            result = 0;
            return true;
        case WM_ERASEBKGND:
            if (!color_) return false;
            paintBackground(reinterpret_cast<HDC>(wParam));
            result = 1;
            return true;
        case WM_CLOSE:
            close();
            result = 0;
            return true;
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE: coloursChanged(message); return false;
        // The session ends: the process may be ended as soon as this
        // returns, so the form closes (and cleans up) now.
        case WM_ENDSESSION:
            if (wParam) close();
            result = 0;
            return true;
        default: return false;
    }
}

LRESULT Form::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    bool handled = false;
    Application::instance().guarded([&] {
        handled = reflectNotification(handle(), message, wParam, lParam, result) ||
                  handleMessage(message, wParam, lParam, result);
    });
    if (message == WM_NCDESTROY) {
        HWND window = window_.release();
        if (activeForm == this) activeForm = nullptr;
        RemovePropA(window, kFormProperty);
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
        SetPropA(window, kFormProperty, form);
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!form) return DefWindowProcA(window, message, wParam, lParam);
    return form->dispatch(message, wParam, lParam);
}

}  // namespace win
