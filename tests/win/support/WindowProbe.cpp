#include "tests/win/support/WindowProbe.h"

#include "tests/win/support/Wait.h"

namespace bench {

WindowInfo describe(HWND window) {
    WindowInfo info;
    info.handle = window;
    char buffer[512] = {};
    GetClassNameA(window, buffer, sizeof buffer);
    info.className = buffer;
    buffer[0] = '\0';
    GetWindowTextA(window, buffer, sizeof buffer);
    info.text = buffer;
    info.visible = IsWindowVisible(window) != FALSE;
    GetWindowRect(window, &info.rect);
    info.style = GetWindowLongA(window, GWL_STYLE);
    info.exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    info.owner = GetWindow(window, GW_OWNER);
    return info;
}

std::string textOf(HWND control) {
    char buffer[512] = {};
    SendMessageA(control, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

HWND focusInThreadOf(HWND window) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

namespace {

struct Search {
    DWORD processId;
    std::vector<WindowInfo> found;
};

BOOL CALLBACK collectWindowOfProcess(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId) search->found.push_back(describe(window));
    return TRUE;
}

struct ChildTexts {
    const char* className;
    std::vector<std::string> texts;
};

BOOL CALLBACK collectChildText(HWND child, LPARAM context) {
    auto* search = reinterpret_cast<ChildTexts*>(context);
    char name[64] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, search->className) == 0) {
        char text[1024] = {};
        GetWindowTextA(child, text, sizeof text);
        if (text[0]) search->texts.push_back(text);
    }
    return TRUE;
}

std::vector<std::string> childTextsOf(HWND window, const char* className) {
    ChildTexts search{className, {}};
    EnumChildWindows(window, collectChildText, reinterpret_cast<LPARAM>(&search));
    return search.texts;
}

BOOL CALLBACK collectStaticWideText(HWND child, LPARAM context) {
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    if (lstrcmpiW(name, L"Static") != 0) return TRUE;
    wchar_t text[1024] = {};
    GetWindowTextW(child, text, 1024);
    if (text[0]) reinterpret_cast<std::vector<std::wstring>*>(context)->push_back(text);
    return TRUE;
}

struct DescendantSearch {
    std::string className;
    std::string text;
    HWND found = nullptr;
};

BOOL CALLBACK stopAtMatchingDescendant(HWND child, LPARAM context) {
    auto* search = reinterpret_cast<DescendantSearch*>(context);
    const WindowInfo info = describe(child);
    if (lstrcmpiA(info.className.c_str(), search->className.c_str()) != 0 ||
        info.text != search->text)
        return TRUE;
    search->found = child;
    return FALSE;
}

}  // namespace

std::vector<WindowInfo> topLevelWindowsOf(DWORD processId) {
    Search search{processId, {}};
    EnumWindows(collectWindowOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string windowsReport(HANDLE process, DWORD processId) {
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    std::string report = code == STILL_ACTIVE ? "the process runs, with its windows:"
                                              : "the process ended with " + std::to_string(code) + ":";
    for (const WindowInfo& info : topLevelWindowsOf(processId))
        report += "\n  " + info.className + " \"" + info.text + "\"" + (info.visible ? "" : " (hidden)");
    return report;
}

HWND findWindowOf(DWORD processId, const std::string& className, bool visibleOnly) {
    for (const WindowInfo& info : topLevelWindowsOf(processId))
        if (info.className == className && (info.visible || !visibleOnly)) return info.handle;
    return nullptr;
}

HWND waitForWindowOf(DWORD processId, const std::string& className) {
    HWND found = nullptr;
    waitUntil([&] { return (found = findWindowOf(processId, className)) != nullptr; });
    return found;
}

bool waitForForeground(HWND window) {
    return waitUntil([&] { return GetForegroundWindow() == window; });
}

HWND findDescendant(HWND ancestor, const std::string& className, const std::string& text) {
    DescendantSearch search{className, text};
    EnumChildWindows(ancestor, stopAtMatchingDescendant, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<std::string> staticTextsOf(HWND window) { return childTextsOf(window, "Static"); }

std::vector<std::wstring> staticWideTextsOf(HWND window) {
    std::vector<std::wstring> texts;
    EnumChildWindows(window, collectStaticWideText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

std::vector<std::string> buttonTextsOf(HWND window) { return childTextsOf(window, "Button"); }

}  // namespace bench
