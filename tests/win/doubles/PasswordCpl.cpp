// A stand-in for the Windows 9x PASSWORD.CPL: the test tells it the answer
// through the registry, and it counts the calls there too.
#include <windows.h>

namespace {
constexpr char kBenchKey[] = "Software\\QvBench\\PasswordCpl";
}

extern "C" __declspec(dllexport) BOOL WINAPI VerifyScreenSavePwd(HWND) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kBenchKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return TRUE;
    DWORD answer = 1;
    DWORD size = sizeof answer;
    RegQueryValueExA(key, "Answer", nullptr, nullptr, reinterpret_cast<BYTE*>(&answer), &size);
    DWORD calls = 0;
    size = sizeof calls;
    RegQueryValueExA(key, "Calls", nullptr, nullptr, reinterpret_cast<BYTE*>(&calls), &size);
    ++calls;
    RegSetValueExA(key, "Calls", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&calls), sizeof calls);
    CURSORINFO cursor = {};
    cursor.cbSize = sizeof cursor;
    GetCursorInfo(&cursor);
    const DWORD shown = (cursor.flags & CURSOR_SHOWING) ? 1 : 0;
    RegSetValueExA(key, "CursorShown", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&shown), sizeof shown);
    RegCloseKey(key);
    return answer != 0;
}
