#include "toolkit/win32/MessageDialog.h"

#include <windows.h>

#include <cstring>

#include "toolkit/win32/Application.h"
#include "toolkit/win32/Form.h"

namespace win {

namespace {

constexpr char kWarningCaption[] = "Warning";
constexpr char kConfirmCaption[] = "Confirm";
constexpr char kOkButton[] = "OK";
constexpr char kYesButton[] = "&Yes";
constexpr char kNoButton[] = "&No";

// The system's message box names its buttons in the system's language; ours
// are always named as above. A thread hook renames them when the box first
// becomes active, before it is shown.
class ButtonNames {
public:
    ButtonNames() : hook_(SetWindowsHookExA(WH_CBT, onEvent, nullptr, GetCurrentThreadId())) {}
    ButtonNames(const ButtonNames&) = delete;
    ButtonNames& operator=(const ButtonNames&) = delete;
    ~ButtonNames() {
        if (hook_) UnhookWindowsHookEx(hook_);
    }

private:
    static LRESULT CALLBACK onEvent(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE) rename(reinterpret_cast<HWND>(wParam));
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static void rename(HWND box) {
        char className[16] = {};
        GetClassNameA(box, className, sizeof className);
        if (std::strcmp(className, "#32770") != 0) return;
        if (HWND ok = GetDlgItem(box, IDOK)) SetWindowTextA(ok, kOkButton);
        if (HWND yes = GetDlgItem(box, IDYES)) SetWindowTextA(yes, kYesButton);
        if (HWND no = GetDlgItem(box, IDNO)) SetWindowTextA(no, kNoButton);
    }

    HHOOK hook_;
};

// The active form of this program, or null when none of its forms is active.
HWND activeForm() {
    HWND active = GetActiveWindow();
    return Form::fromHandle(active) ? active : nullptr;
}

}  // namespace

DialogResult messageDlg(const std::string& text, MessageType type) {
    const bool warning = type == MessageType::Warning;
    UINT flags = warning ? MB_OK | MB_ICONWARNING : MB_YESNO | MB_ICONQUESTION;
    HWND owner = activeForm();
    if (!owner) flags |= MB_TASKMODAL;  // still blocks every form of the program
    const ButtonNames names;
    const int pressed =
        MessageBoxA(owner, text.c_str(), warning ? kWarningCaption : kConfirmCaption, flags);
    if (warning) return DialogResult::Ok;
    return pressed == IDYES ? DialogResult::Yes : DialogResult::No;
}

}  // namespace win
