#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace bench {

// What a window's own accessible object (its answer to WM_GETOBJECT for its
// client) says of itself (child 0) or of one of its children. Wine's
// generic objects know none of this: the window must answer itself.
struct AccessibleReading {
    std::wstring name;
    std::wstring value;
    std::wstring description;
    long role = 0;
    long state = 0;
    long childCount = 0;
};

// Empty when the window gives no object of its own. The calling thread
// needs a COM apartment (ComThread).
std::optional<AccessibleReading> readAccessible(HWND window, long child = 0);

// The thread's COM apartment, for the life of the object.
class ComThread {
public:
    ComThread();
    ComThread(const ComThread&) = delete;
    ComThread& operator=(const ComThread&) = delete;
    ~ComThread();

private:
    bool initialised_;
};

// The events of another process's windows, heard out of context while the
// test thread pumps its messages (waitUntil does).
class WinEventListener {
public:
    struct Event {
        DWORD event;
        HWND window;
        LONG object;
        LONG child;
    };

    WinEventListener(DWORD processId, DWORD firstEvent, DWORD lastEvent);
    WinEventListener(const WinEventListener&) = delete;
    WinEventListener& operator=(const WinEventListener&) = delete;
    ~WinEventListener();

    bool heard(DWORD event, HWND window, LONG child) const;

private:
    HWINEVENTHOOK hook_;
};

}  // namespace bench
