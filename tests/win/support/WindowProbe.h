#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace bench {

// The window class of the system's message boxes.
inline constexpr char kMessageBoxClass[] = "#32770";

struct WindowInfo {
    HWND handle = nullptr;
    std::string className;
    std::string text;
    bool visible = false;
    RECT rect = {};
    LONG style = 0;
    LONG exStyle = 0;
    HWND owner = nullptr;
};

WindowInfo describe(HWND window);

// The top-level windows of a process, visible or not.
std::vector<WindowInfo> topLevelWindowsOf(DWORD processId);
// What a failed wait for a window found instead: whether the process still
// runs (or its exit code) and its top-level windows, one a line.
std::string windowsReport(HANDLE process, DWORD processId);
// Its first top-level window of the class (visible ones only, if asked), or null.
HWND findWindowOf(DWORD processId, const std::string& className, bool visibleOnly = true);
// Waits for such a window; null after the timeout.
HWND waitForWindowOf(DWORD processId, const std::string& className);
// Waits until the window is the foreground window; whether it came to be.
// Keys sent with SendInput go to the foreground window's thread, and a
// program shows its window before it takes the foreground: a key sent in
// between is lost, as it would be on Windows.
bool waitForForeground(HWND window);

// The text a control holds, read with WM_GETTEXT: GetWindowText does not
// read another program's edit box.
std::string textOf(HWND control);

// The window with the keyboard focus in the thread of this window (another
// program's too), or null.
HWND focusInThreadOf(HWND window);

// A window's first descendant of the class with exactly this text, or null.
HWND findDescendant(HWND ancestor, const std::string& className, const std::string& text);

// The texts of a window's static children: what a message box says.
std::vector<std::string> staticTextsOf(HWND window);
// The same in every letter they hold, which the ANSI code page may lack.
std::vector<std::wstring> staticWideTextsOf(HWND window);
// The captions of its buttons, in the order of its children.
std::vector<std::string> buttonTextsOf(HWND window);

}  // namespace bench
