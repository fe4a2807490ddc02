#pragma once

#include <future>
#include <string>
#include <vector>

#include "tests/win/support/WindowProbe.h"

namespace bench {

// Watches this process, from another thread, for the next message box,
// reads its texts and presses OK; the future holds what was seen.
struct SeenBox {
    WindowInfo window;
    std::vector<std::string> texts;
};
std::future<SeenBox> dismissNextMessageBox();

}  // namespace bench
