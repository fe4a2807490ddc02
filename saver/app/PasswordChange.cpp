#include "saver/app/PasswordChange.h"

#include "toolkit/win32/SystemLibrary.h"

namespace {
using PwdChangePasswordFn = DWORD(WINAPI*)(LPCSTR provider, HWND owner, DWORD, DWORD);
}

void changeScreenSaverPassword(const std::function<HWND()>& owner) {
    const win::SystemLibrary mpr("MPR.DLL");
    const auto change = mpr.function<PwdChangePasswordFn>("PwdChangePasswordA");
    if (change) change("SCRSAVE", owner(), 0, 0);
}
