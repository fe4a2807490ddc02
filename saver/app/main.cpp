#include <windows.h>

#include <cstdlib>

#include "saver/app/Startup.h"
#include "toolkit/win32/CrashContainment.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    win::crash::installContainment();
    const std::string first = __argc > 1 ? __argv[1] : "";
    const std::string second = __argc > 2 ? __argv[2] : "";
    return runSaverProgram(first, second);
}
