// setsaver <screensaver file>: makes that file the active screensaver.
//
// The file goes into SYSTEM.INI by its short name, free of blanks, which is
// how Windows 9x reads that entry; the time-out and the active state are set
// for this session only (no profile update, no broadcast).
//
// It uses no C++ library: that would pull in the threads library, whose
// imports Windows XP lacks, and make the program many times larger.
#include <windows.h>

namespace {

constexpr char kProfileFile[] = "SYSTEM.INI";
constexpr char kSection[] = "boot";
constexpr char kScreensaverEntry[] = "SCRNSAVE.EXE";
// Seconds: a time-out of 0 would keep the screensaver from ever starting.
constexpr UINT kTimeoutWhenNone = 5;

constexpr char kCaption[] = "SetSaver";
constexpr char kUsage[] =
    "Give the screensaver file to make active on the command line, for instance:\n\n"
    "    setsaver \"C:\\Windows\\My Saver.scr\"\n\n"
    "Nothing was changed.";
constexpr char kNotFoundBefore[] = "Cannot find the screensaver file\n\n    ";
constexpr char kNotFoundAfter[] = "\n\nNothing was changed.";
// Room for any path the system can shorten, and then some.
constexpr int kShownPathLength = 1024;

// Exit codes.
constexpr int kInstalled = 0;
constexpr int kNoPathGiven = 1;
constexpr int kFileNotFound = 2;

int refuse(const char* message, UINT icon, int exitCode) {
    MessageBoxA(nullptr, message, kCaption, MB_OK | icon);
    return exitCode;
}

// Appends what fits of text; the buffer stays terminated.
template <int size>
void append(char (&buffer)[size], const char* text) {
    const int used = lstrlenA(buffer);
    lstrcpynA(buffer + used, text, size - used);
}

int refuseMissingFile(const char* path) {
    char message[sizeof kNotFoundBefore + kShownPathLength + sizeof kNotFoundAfter] = {};
    append(message, kNotFoundBefore);
    char shown[kShownPathLength] = {};
    lstrcpynA(shown, path, kShownPathLength);
    append(message, shown);
    append(message, kNotFoundAfter);
    return refuse(message, MB_ICONERROR, kFileNotFound);
}

}  // namespace

// The C runtime splits the command line by the usual rules, quotes removed.
int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '\0') return refuse(kUsage, MB_ICONINFORMATION, kNoPathGiven);

    // Without a short form there is no file to install: an empty or wrong
    // entry would leave the user with no screensaver at all.
    char shortPath[MAX_PATH] = {};
    const DWORD length = GetShortPathNameA(argv[1], shortPath, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return refuseMissingFile(argv[1]);

    WritePrivateProfileStringA(kSection, kScreensaverEntry, shortPath, kProfileFile);
    UINT timeout = 0;
    SystemParametersInfoA(SPI_GETSCREENSAVETIMEOUT, 0, &timeout, 0);
    if (timeout == 0) SystemParametersInfoA(SPI_SETSCREENSAVETIMEOUT, kTimeoutWhenNone, nullptr, 0);
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, 0);
    return kInstalled;
}
