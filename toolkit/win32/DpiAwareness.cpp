#include "toolkit/win32/DpiAwareness.h"

#include <windows.h>

namespace win {

void declareDpiAware() {
    using SetProcessDpiAwareFn = BOOL(WINAPI*)();
    // USER32 is loaded with the program: there is no handle to own.
    const HMODULE user32 = GetModuleHandleA("user32.dll");
    if (!user32) return;
    const auto declare = reinterpret_cast<SetProcessDpiAwareFn>(
        reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDPIAware")));
    if (declare) declare();
}

}  // namespace win
