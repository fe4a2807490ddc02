#include "tests/win/support/ErrorBox.h"

#include "tests/win/support/Wait.h"

namespace bench {

namespace {

BOOL CALLBACK findIcon(HWND child, LPARAM context) {
    char name[16] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, "Static") != 0 ||
        (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
        return TRUE;
    *reinterpret_cast<HICON*>(context) =
        reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
    return FALSE;
}

SeenBox answer(HWND box, int button) {
    SeenBox seen;
    if (!box) return seen;
    seen.window = describe(box);
    seen.texts = staticTextsOf(box);
    seen.wideTexts = staticWideTextsOf(box);
    seen.buttons = buttonTextsOf(box);
    EnumChildWindows(box, findIcon, reinterpret_cast<LPARAM>(&seen.icon));
    PostMessageA(box, WM_COMMAND, button, 0);
    return seen;
}

}  // namespace

std::future<SeenBox> dismissNextMessageBox(int button) {
    return std::async(std::launch::async, [button] {
        HWND box = nullptr;
        waitUntil([&] {
            return (box = findWindowOf(GetCurrentProcessId(), kMessageBoxClass)) != nullptr;
        });
        return answer(box, button);
    });
}

SeenBox answerMessageBoxOf(DWORD processId, int button) {
    return answer(waitForWindowOf(processId, kMessageBoxClass), button);
}

}  // namespace bench
