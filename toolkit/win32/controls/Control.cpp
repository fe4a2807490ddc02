#include "toolkit/win32/controls/Control.h"

#include <commctrl.h>

#include <stdexcept>
#include <vector>

#include "toolkit/win32/Application.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/WideText.h"

namespace win {

namespace {

constexpr char kControlProperty[] = "QvToolkitControl";

// Child window identifiers: unique in the program, and clear of IDOK,
// IDCANCEL and their kin, which dialog code gives a meaning of their own.
int nextControlId() {
    static int next = 1000;
    return next++;
}

void loadCommonControls() {
    static const bool loaded = [] {
        INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&classes);
        // Only version 6 knows this one; older versions refuse it alone.
        classes.dwICC = ICC_STANDARD_CLASSES;
        InitCommonControlsEx(&classes);
        return true;
    }();
    (void)loaded;
}

HFONT formFontFor(HWND parent) {
    if (const Form* form = Form::fromHandle(GetAncestor(parent, GA_ROOT))) return form->font();
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// The control a notification to its parent is about.
HWND sourceOf(HWND container, UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_CHARTOITEM:
        case WM_VKEYTOITEM: return reinterpret_cast<HWND>(lParam);
        case WM_NOTIFY: return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            return item->CtlType == ODT_MENU ? nullptr : item->hwndItem;
        }
        case WM_MEASUREITEM: {
            const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
            return item->CtlType == ODT_MENU ? nullptr : GetDlgItem(container, item->CtlID);
        }
        case WM_COMPAREITEM: return reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem;
        case WM_DELETEITEM: return reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem;
        default: return nullptr;
    }
}

// A window procedure set in ANSI form receives texts in the code page, even
// those sent in every letter; one set in wide form receives them all wide.
WNDPROC replaceWindowProc(HWND window, WNDPROC proc, bool unicode) {
    const auto value = reinterpret_cast<LONG_PTR>(proc);
    return reinterpret_cast<WNDPROC>(unicode ? SetWindowLongPtrW(window, GWLP_WNDPROC, value)
                                             : SetWindowLongPtrA(window, GWLP_WNDPROC, value));
}

LRESULT callWindowProc(WNDPROC proc, bool unicode, HWND window, UINT message, WPARAM wParam,
                       LPARAM lParam) {
    return unicode ? CallWindowProcW(proc, window, message, wParam, lParam)
                   : CallWindowProcA(proc, window, message, wParam, lParam);
}

}  // namespace

Control::Control(HWND parent, const Bounds& bounds, const char* className, const std::string& text,
                 DWORD style, DWORD exStyle, WindowTexts texts)
    : unicode_(texts == WindowTexts::Unicode) {
    loadCommonControls();
    const HINSTANCE module = Application::instance().module();
    window_.reset(CreateWindowExA(
        exStyle, className, text.c_str(), style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
        bounds.left, bounds.top, bounds.width, bounds.height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId())), module, nullptr));
    if (!window_)
        throw std::runtime_error(std::string("Cannot create a control of class ") + className);
    SetPropA(handle(), kControlProperty, this);
    classProc_ = replaceWindowProc(handle(), windowProc, unicode_);
    SendMessageA(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(formFontFor(parent)), FALSE);
}

Control::~Control() {
    if (!window_) return;
    // The window's last messages go straight to its class.
    const LONG_PTR current = unicode_ ? GetWindowLongPtrW(handle(), GWLP_WNDPROC)
                                      : GetWindowLongPtrA(handle(), GWLP_WNDPROC);
    if (current == reinterpret_cast<LONG_PTR>(windowProc))
        replaceWindowProc(handle(), classProc_, unicode_);
    RemovePropA(handle(), kControlProperty);
}

Control* Control::fromHandle(HWND window) {
    return window ? static_cast<Control*>(GetPropA(window, kControlProperty)) : nullptr;
}

void Control::setBounds(const Bounds& b) {
    MoveWindow(handle(), b.left, b.top, b.width, b.height, TRUE);
}

Bounds Control::bounds() const {
    RECT r = {};
    GetWindowRect(handle(), &r);
    MapWindowPoints(nullptr, GetParent(handle()), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Control::setEnabled(bool enabled) { EnableWindow(handle(), enabled); }
bool Control::enabled() const { return IsWindowEnabled(handle()); }

void Control::setVisible(bool visible) { ShowWindow(handle(), visible ? SW_SHOWNA : SW_HIDE); }
bool Control::visible() const { return (GetWindowLongA(handle(), GWL_STYLE) & WS_VISIBLE) != 0; }

void Control::setFocus() { SetFocus(handle()); }
bool Control::focused() const { return handle() && GetFocus() == handle(); }

void Control::formFontChanged(HFONT font) {
    if (!ownFont_) SendMessageA(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

HWND Control::placeAfter(HWND previous) {
    SetWindowPos(handle(), previous ? previous : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return handle();
}

void Control::setAccessibleName(const std::string& name) { accessibleName_ = name; }

std::optional<std::wstring> Control::accessibleName() const {
    if (accessibleName_.empty()) return std::nullopt;
    return wideFromAnsi(accessibleName_);
}

std::wstring Control::accessibleCaption(const std::string& caption) {
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return wideFromAnsi(plain);
}

long Control::accessibleBaseState() const {
    long state = 0;
    if (!enabled()) state |= STATE_SYSTEM_UNAVAILABLE;
    if (GetWindowLongA(handle(), GWL_STYLE) & WS_TABSTOP) state |= STATE_SYSTEM_FOCUSABLE;
    if (focused()) state |= STATE_SYSTEM_FOCUSED;
    if (!IsWindowVisible(handle())) state |= STATE_SYSTEM_INVISIBLE;
    return state;
}

AccessibleFacts Control::accessibleFacts(long) const {
    AccessibleFacts facts;
    facts.name = accessibleName();
    return facts;
}

bool Control::accessibleItemBounds(long, RECT&) const { return false; }

bool Control::handleMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }
bool Control::handleNotification(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

LRESULT Control::callDefault(UINT message, WPARAM wParam, LPARAM lParam) {
    return callWindowProc(classProc_, unicode_, handle(), message, wParam, lParam);
}

const char* Control::ownWindowClass(const char* name) {
    const HINSTANCE module = Application::instance().module();
    WNDCLASSA windowClass = {};
    if (!GetClassInfoA(module, name, &windowClass)) {
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = module;
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = name;
        if (!RegisterClassA(&windowClass))
            throw std::runtime_error(std::string("Cannot register window class ") + name);
    }
    return name;
}

void Control::adopt(HWND window) { SetPropA(window, kControlProperty, this); }

std::string Control::windowText() const {
    std::string text(GetWindowTextLengthA(handle()) + 1, '\0');
    text.resize(GetWindowTextA(handle(), text.data(), static_cast<int>(text.size())));
    return text;
}

void Control::setWindowText(const std::string& text) { SetWindowTextA(handle(), text.c_str()); }

void Control::setOwnFont(HFONT font) {
    ownFont_ = true;
    SendMessageA(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

LRESULT CALLBACK Control::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Control* self = fromHandle(window);
    if (!self)
        return IsWindowUnicode(window) ? DefWindowProcW(window, message, wParam, lParam)
                                       : DefWindowProcA(window, message, wParam, lParam);
    const WNDPROC classProc = self->classProc_;
    const bool unicode = self->unicode_;
    if (message == WM_NCDESTROY) {
        // Destroyed with its parent: the object lives on without a window.
        replaceWindowProc(window, classProc, unicode);
        RemovePropA(window, kControlProperty);
        self->window_.release();
        return callWindowProc(classProc, unicode, window, message, wParam, lParam);
    }
    // However it came (a click, a key, code), the form knows where its focus is.
    if (message == WM_SETFOCUS)
        if (Form* form = Form::fromHandle(GetAncestor(window, GA_ROOT)))
            form->controlFocused(window);
    if (message == WM_GETOBJECT &&
        static_cast<LONG>(static_cast<DWORD>(lParam)) == static_cast<LONG>(OBJID_CLIENT))
        if (const LRESULT answer = answerAccessibleObject(window, wParam)) return answer;
    LRESULT result = 0;
    bool handled = false;
    Application::instance().guarded(
        [&] { handled = self->handleMessage(message, wParam, lParam, result); });
    return handled ? result : callWindowProc(classProc, unicode, window, message, wParam, lParam);
}

void setTabOrder(std::initializer_list<Control*> controls) {
    HWND previous = nullptr;
    bool first = true;
    for (Control* control : controls) {
        // The first keeps its place; the others follow it.
        if (first) previous = GetWindow(control->handle(), GW_HWNDPREV);
        previous = control->placeAfter(previous);
        first = false;
    }
}

bool reflectNotification(HWND container, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT& result) {
    Control* control = Control::fromHandle(sourceOf(container, message, wParam, lParam));
    return control && control->handleNotification(message, wParam, lParam, result);
}

void paintBackgroundOf(HWND background, HWND control, HDC dc) {
    POINT origin = {0, 0};
    MapWindowPoints(control, background, &origin, 1);
    POINT previous = {};
    OffsetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
    SendMessageA(background, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

void paintParentBackground(HWND control, HDC dc) {
    paintBackgroundOf(GetParent(control), control, dc);
}

}  // namespace win
