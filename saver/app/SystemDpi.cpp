#include "saver/app/SystemDpi.h"

#include <windows.h>

#include "toolkit/win32/SystemLibrary.h"

namespace {

// Newer than the headers of Windows XP's era: spelt out here.
using DpiContext = HANDLE;
const auto kPerMonitorAwareV2 = reinterpret_cast<DpiContext>(static_cast<INT_PTR>(-4));
constexpr int kProcessPerMonitorDpiAware = 2;

using SetContextFn = BOOL(WINAPI*)(DpiContext);
using SetAwarenessFn = HRESULT(WINAPI*)(int);
using SetAwareFn = BOOL(WINAPI*)();

template <typename Function>
Function user32Function(const char* name) {
    // USER32 is loaded with the program: there is no handle to own.
    const HMODULE user32 = GetModuleHandleA("user32.dll");
    return user32
               ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
               : nullptr;
}

}  // namespace

bool SystemDpiDeclarations::declarePerMonitorV2() {
    const auto declare = user32Function<SetContextFn>("SetProcessDpiAwarenessContext");
    return declare && declare(kPerMonitorAwareV2);
}

bool SystemDpiDeclarations::declarePerMonitor() {
    // Freeing the library again keeps the declaration: it is the process's.
    const win::SystemLibrary shcore("shcore.dll");
    const auto declare = shcore.function<SetAwarenessFn>("SetProcessDpiAwareness");
    return declare && SUCCEEDED(declare(kProcessPerMonitorDpiAware));
}

bool SystemDpiDeclarations::declareSystemDpi() {
    const auto declare = user32Function<SetAwareFn>("SetProcessDPIAware");
    return declare && declare();
}
