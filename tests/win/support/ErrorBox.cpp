#include "tests/win/support/ErrorBox.h"

#include "tests/win/support/Wait.h"

namespace bench {

namespace {

SeenBox answer(HWND box, int button) {
    SeenBox seen;
    if (!box) return seen;
    seen.window = describe(box);
    seen.texts = staticTextsOf(box);
    seen.buttons = buttonTextsOf(box);
    PostMessageA(box, WM_COMMAND, button, 0);
    return seen;
}

}  // namespace

std::future<SeenBox> dismissNextMessageBox() {
    return std::async(std::launch::async, [] {
        HWND box = nullptr;
        waitUntil([&] {
            return (box = findWindowOf(GetCurrentProcessId(), kMessageBoxClass)) != nullptr;
        });
        return answer(box, IDOK);
    });
}

SeenBox answerMessageBoxOf(DWORD processId, int button) {
    return answer(waitForWindowOf(processId, kMessageBoxClass), button);
}

}  // namespace bench
