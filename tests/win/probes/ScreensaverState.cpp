// Tells the system's screensaver switch ("active", exit code 1 or 0) or its
// time-out ("timeout", exit code in seconds), read afresh by a new process:
// Wine keeps these values per process once read, so a test program would not
// see another program's change.
#include <windows.h>

#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "timeout") == 0) {
        UINT seconds = 0;
        SystemParametersInfoA(SPI_GETSCREENSAVETIMEOUT, 0, &seconds, 0);
        return static_cast<int>(seconds);
    }
    BOOL active = FALSE;
    SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
    return active ? 1 : 0;
}
