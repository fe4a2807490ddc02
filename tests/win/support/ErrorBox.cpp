#include "tests/win/support/ErrorBox.h"

#include "tests/win/support/Wait.h"

namespace bench {

std::future<SeenBox> dismissNextMessageBox() {
    return std::async(std::launch::async, [] {
        HWND box = nullptr;
        waitUntil([&] { return (box = findWindowOf(GetCurrentProcessId(), "#32770")) != nullptr; });
        SeenBox seen;
        if (box) {
            seen.window = describe(box);
            seen.texts = staticTextsOf(box);
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
        return seen;
    });
}

}  // namespace bench
