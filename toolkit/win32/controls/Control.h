#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "toolkit/win32/Accessible.h"
#include "toolkit/win32/Handles.h"

namespace win {

// A place in the parent's client area, in pixels.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class MouseButton { Left, Right, Middle };

// How a control's window takes its texts: through the ANSI code page (the
// program's own captions), or in every letter, for names that come from the
// disk (folders, drives) and reach it as UTF-8.
enum class WindowTexts { Ansi, Unicode };

// A child window of the toolkit: a standard Windows control, or a window of
// the toolkit's own class, created by the constructor as a child of a form, a
// panel or a tab sheet, and destroyed with the object. The notifications its
// parent receives about it come back to it, so every control handles its own
// events wherever it sits. It takes the font of the form it is on.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    HWND handle() const { return window_.get(); }

    virtual void setBounds(const Bounds& bounds);
    Bounds bounds() const;
    virtual void setEnabled(bool enabled);
    bool enabled() const;
    virtual void setVisible(bool visible);
    // The control's own flag: a control on a hidden page is still visible.
    bool visible() const;
    void setFocus();
    bool focused() const;

    // The control a window belongs to, or null for any other window.
    static Control* fromHandle(HWND window);

    // The font of the form changed: every control takes it, except those
    // with a font of their own.
    virtual void formFontChanged(HFONT font);

    // Places the control's windows in the z-order (and so the tab order)
    // right after `previous`; returns its last window.
    virtual HWND placeAfter(HWND previous);

    // The name a screen reader reads for the control, where its label is a
    // window of its own (empty: the control's own text).
    void setAccessibleName(const std::string& name);
    // What a screen reader reads of the control (child 0) or of its items
    // (1 .. accessibleItemCount()); the bounds of an item are on the screen.
    virtual AccessibleFacts accessibleFacts(long child) const;
    virtual long accessibleItemCount() const { return 0; }
    virtual bool accessibleItemBounds(long child, RECT& screen) const;

protected:
    Control(HWND parent, const Bounds& bounds, const char* className, const std::string& text,
            DWORD style, DWORD exStyle = 0, WindowTexts texts = WindowTexts::Ansi);

    // Messages to the control's own window, before the class's own handling;
    // return true when handled.
    virtual bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Notifications about the control that its parent received (WM_COMMAND,
    // WM_NOTIFY, WM_CTLCOLOR*, WM_DRAWITEM, WM_MEASUREITEM, scrolling).
    virtual bool handleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The window class's own handling of a message (text messages in the
    // form of the control's texts).
    LRESULT callDefault(UINT message, WPARAM wParam, LPARAM lParam);

    // A window class of the toolkit's own (registered at the first use),
    // for controls that are not standard ones: it paints nothing by itself.
    static const char* ownWindowClass(const char* name);

    // Another window whose notifications this control handles (the arrows of
    // a spin edit); it must not outlive the control.
    void adopt(HWND window);

    // The states every control shares: unavailable, focusable, focused.
    long accessibleBaseState() const;
    // The explicit name, or none.
    std::optional<std::wstring> accessibleName() const;
    // A caption as a screen reader reads it: without the marks of its keys
    // ("&Ok" is "Ok"; "&&" is "&").
    static std::wstring accessibleCaption(const std::string& caption);

    std::string windowText() const;
    void setWindowText(const std::string& text);
    // A font of the control's own, kept when the form's font changes.
    void setOwnFont(HFONT font);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    friend bool reflectNotification(HWND, UINT, WPARAM, LPARAM, LRESULT&);

    UniqueWindow window_;
    bool unicode_ = false;
    WNDPROC classProc_ = nullptr;
    HWND adopted_ = nullptr;
    bool ownFont_ = false;
    std::string accessibleName_;
};

// Fixes the tab order of sibling controls: the order given, through their z-order.
void setTabOrder(std::initializer_list<Control*> controls);

// For windows that hold controls: hands a notification about a control back
// to it. Returns true when the control handled it.
bool reflectNotification(HWND container, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT& result);

// Paints onto dc, the control's device context, what `background` shows
// under the control: a control drawn over it then looks through to its
// parent's colour or page texture.
void paintBackgroundOf(HWND background, HWND control, HDC dc);
// The same with the control's parent.
void paintParentBackground(HWND control, HDC dc);

}  // namespace win
