#include "toolkit/win32/CrashContainment.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace win::crash {

namespace {

CleanupAction* newestAction = nullptr;
LONG ending = 0;

struct ImageRange {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    bool contains(const void* address) const {
        const auto at = reinterpret_cast<std::uintptr_t>(address);
        return at >= begin && at < end;
    }
};
ImageRange programImage;

ImageRange imageOf(HMODULE module) {
    const auto base = reinterpret_cast<std::uintptr_t>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return {base, base + nt->OptionalHeader.SizeOfImage};
}

bool isProcessorFault(DWORD code) {
    switch (code) {
        case EXCEPTION_ACCESS_VIOLATION:
        case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
        case EXCEPTION_DATATYPE_MISALIGNMENT:
        case EXCEPTION_ILLEGAL_INSTRUCTION:
        case EXCEPTION_IN_PAGE_ERROR:
        case EXCEPTION_INT_DIVIDE_BY_ZERO:
        case EXCEPTION_INT_OVERFLOW:
        case EXCEPTION_PRIV_INSTRUCTION:
        case EXCEPTION_STACK_OVERFLOW: return true;
        default: return false;
    }
}

// Seen first, before any frame's handler. Our own code handles no
// structured exception, so a fault in it can only be the end; faults in
// system code are left to the handlers there (some probe memory on purpose).
LONG CALLBACK onException(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD& record = *info->ExceptionRecord;
    if (isProcessorFault(record.ExceptionCode) && programImage.contains(record.ExceptionAddress))
        endProcess();
    return EXCEPTION_CONTINUE_SEARCH;
}

LONG WINAPI onUnhandledException(EXCEPTION_POINTERS*) { endProcess(); }

void onTerminate() { endProcess(); }

// PROCESS_CALLBACK_FILTER_ENABLED: the system swallows exceptions leaving
// kernel callbacks. Windows 7 SP1 and later have these two functions.
constexpr DWORD kCallbackFilter = 0x1;
using GetPolicy = BOOL(WINAPI*)(LPDWORD);
using SetPolicy = BOOL(WINAPI*)(DWORD);

void stopSwallowingCallbackExceptions() {
    const HMODULE kernel = GetModuleHandleA("kernel32.dll");
    const auto get = reinterpret_cast<GetPolicy>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "GetProcessUserModeExceptionPolicy")));
    const auto set = reinterpret_cast<SetPolicy>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "SetProcessUserModeExceptionPolicy")));
    DWORD flags = 0;
    if (get && set && get(&flags)) set(flags & ~kCallbackFilter);
}

}  // namespace

void installContainment() {
    programImage = imageOf(GetModuleHandleA(nullptr));
    AddVectoredExceptionHandler(1, onException);
    SetUnhandledExceptionFilter(onUnhandledException);
    std::set_terminate(onTerminate);
    stopSwallowingCallbackExceptions();
}

void endProcess() {
    // A second failure (in a clean-up action, or on another thread) ends
    // the process without waiting for the first one's clean-up.
    if (InterlockedExchange(&ending, 1) == 0) {
        for (CleanupAction* action = newestAction; action; action = action->older_)
            action->action_();
    }
    TerminateProcess(GetCurrentProcess(), kExitCode);
    for (;;) Sleep(INFINITE);  // TerminateProcess does not return for the calling process
}

CleanupAction::CleanupAction(std::function<void()> action)
    : action_(std::move(action)), older_(newestAction) {
    newestAction = this;
}

CleanupAction::~CleanupAction() {
    CleanupAction** link = &newestAction;
    while (*link && *link != this) link = &(*link)->older_;
    if (*link) *link = older_;
}

}  // namespace win::crash
