#include "saver/screen/PasswordCheck.h"

#include "toolkit/win32/Registry.h"
#include "toolkit/win32/SystemLibrary.h"

namespace {

constexpr char kDesktopKey[] = "Control Panel\\Desktop";
constexpr char kUsePasswordValue[] = "ScreenSaveUsePassword";
constexpr char kPasswordLibrary[] = "PASSWORD.CPL";
constexpr char kVerifyFunction[] = "VerifyScreenSavePwd";

using VerifyScreenSavePwdFn = BOOL(WINAPI*)(HWND);

// The cursor shows while the password dialog may be up, and hides again after.
class CursorShownForDialog {
public:
    CursorShownForDialog() { ShowCursor(TRUE); }
    CursorShownForDialog(const CursorShownForDialog&) = delete;
    CursorShownForDialog& operator=(const CursorShownForDialog&) = delete;
    ~CursorShownForDialog() { ShowCursor(FALSE); }
};

bool verifiedByTheSystem(HWND saverWindow, win::Registry& desktop) {
    CursorShownForDialog cursor;
    try {
        if (desktop.valueType(kUsePasswordValue) != RegistryValueType::Dword) return true;
        if (desktop.readDword(kUsePasswordValue) == 0) return true;
        const win::SystemLibrary passwords(kPasswordLibrary);
        const auto verify = passwords.function<VerifyScreenSavePwdFn>(kVerifyFunction);
        if (!verify) return true;
        return verify(saverWindow) != FALSE;
    } catch (...) {
        return true;
    }
}

}  // namespace

bool passwordAllowsExit(HWND saverWindow) {
    win::Registry desktop;
    if (!desktop.openKey(kDesktopKey, false)) return true;
    return verifiedByTheSystem(saverWindow, desktop);
}
