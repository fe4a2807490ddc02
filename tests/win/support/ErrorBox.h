#pragma once

#include <future>
#include <string>
#include <vector>

#include "tests/win/support/WindowProbe.h"

namespace bench {

// What a message box showed: its window, its texts (in the ANSI code page
// and in all their letters), its buttons' captions and its icon.
struct SeenBox {
    WindowInfo window;
    std::vector<std::string> texts;
    std::vector<std::wstring> wideTexts;
    std::vector<std::string> buttons;
    HICON icon = nullptr;
};

// Watches this process, from another thread, for the next message box,
// reads it and presses a button (OK unless told); the future holds what
// was seen.
std::future<SeenBox> dismissNextMessageBox(int button = IDOK);

// Waits for a message box of another process, reads it and presses the
// given button (IDOK, IDYES, IDNO...); a null window when none came.
SeenBox answerMessageBoxOf(DWORD processId, int button = IDOK);

}  // namespace bench
