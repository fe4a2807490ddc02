#pragma once

#include <windows.h>
// Needs windows.h first.
#include <oleacc.h>

#include <optional>
#include <string>

namespace win {

// What a screen reader learns of a control (child 0) or of one of its items
// (children 1 .. n) beyond what the system's own object says: a field left
// empty keeps the system's answer.
struct AccessibleFacts {
    std::optional<std::wstring> name;
    std::optional<std::wstring> value;
    std::optional<std::wstring> description;
    std::optional<long> role;
    std::optional<long> state;
};

// The answer to WM_GETOBJECT for the client of a toolkit control's window:
// an object that reads the control's facts at every question, or 0 when
// the system has no accessibility library.
LRESULT answerAccessibleObject(HWND window, WPARAM wParam);

// Tells listening screen readers that something of a control's child
// (0: the control itself) changed.
void notifyAccessible(DWORD event, HWND window, long child);

}  // namespace win
