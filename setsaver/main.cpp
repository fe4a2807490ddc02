// setsaver <screensaver file>: makes that file the active screensaver.
//
// The file goes into SYSTEM.INI by its short name, free of blanks, which is
// how Windows 9x reads that entry; the time-out and the active state are set
// for this session only (no profile update, no broadcast).
//
// The command line and the file are read as Unicode, so that a path in
// letters the ANSI code page lacks names its file: its short name, which
// the entry gets, is in letters every ANSI program can read.
//
// It uses no C++ library, which would make it many times larger for
// nothing it needs.
#include <windows.h>

#include <shellapi.h>

namespace {

constexpr char kProfileFile[] = "SYSTEM.INI";
constexpr char kSection[] = "boot";
constexpr char kScreensaverEntry[] = "SCRNSAVE.EXE";
// Seconds: a time-out of 0 would keep the screensaver from ever starting.
constexpr UINT kTimeoutWhenNone = 5;

// Wide, so that the path shows in its own letters.
constexpr wchar_t kCaption[] = L"SetSaver";
constexpr wchar_t kUsage[] =
    L"Give the screensaver file to make active on the command line, for instance:\n\n"
    L"    setsaver \"C:\\Windows\\My Saver.scr\"\n\n"
    L"Nothing was changed.";
constexpr wchar_t kNotFoundBefore[] = L"Cannot find the screensaver file\n\n    ";
constexpr wchar_t kNotFoundAfter[] = L"\n\nNothing was changed.";
// Room for any path the system can shorten, and then some.
constexpr int kShownPathLength = 1024;

// Exit codes.
constexpr int kInstalled = 0;
constexpr int kNoPathGiven = 1;
constexpr int kFileNotFound = 2;

// The command line split by the usual rules, quotes removed; let go when it goes.
class Arguments {
public:
    Arguments() : list_(CommandLineToArgvW(GetCommandLineW(), &count_)) {}
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;
    ~Arguments() {
        if (list_) LocalFree(list_);
    }

    // The first one after the program's name; null when there is none.
    const wchar_t* first() const { return list_ && count_ >= 2 ? list_[1] : nullptr; }

private:
    int count_ = 0;
    wchar_t** list_;
};

int refuse(const wchar_t* message, UINT icon, int exitCode) {
    MessageBoxW(nullptr, message, kCaption, MB_OK | icon);
    return exitCode;
}

// Appends what fits of text; the buffer stays terminated.
template <int size>
void append(wchar_t (&buffer)[size], const wchar_t* text) {
    const int used = lstrlenW(buffer);
    lstrcpynW(buffer + used, text, size - used);
}

int refuseMissingFile(const wchar_t* path) {
    wchar_t message[sizeof kNotFoundBefore / sizeof(wchar_t) + kShownPathLength +
                    sizeof kNotFoundAfter / sizeof(wchar_t)] = {};
    append(message, kNotFoundBefore);
    wchar_t shown[kShownPathLength] = {};
    lstrcpynW(shown, path, kShownPathLength);
    append(message, shown);
    append(message, kNotFoundAfter);
    return refuse(message, MB_ICONERROR, kFileNotFound);
}

// Only a file can be a screensaver: a folder in the entry would leave the
// user with none, as an empty entry would.
bool namesAFile(const wchar_t* path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The path in ANSI letters, or false when a letter of it has none: a
// stand-in such as '?' would name another file, or none. Every letter has
// one in UTF-8, which takes no such question.
bool ansiForm(const wchar_t* path, char (&ansi)[MAX_PATH]) {
    const UINT codePage = GetACP();
    if (codePage == CP_UTF8)
        return WideCharToMultiByte(CP_UTF8, 0, path, -1, ansi, MAX_PATH, nullptr, nullptr) > 0;
    BOOL lost = FALSE;
    const int written = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, path, -1, ansi,
                                            MAX_PATH, nullptr, &lost);
    return written > 0 && !lost;
}

// Without a short form in ANSI letters (no such file, or a volume that
// keeps no short names under a name the code page cannot spell) there is
// nothing the entry could name.
bool shortAnsiPath(const wchar_t* path, char (&shortPath)[MAX_PATH]) {
    wchar_t wide[MAX_PATH] = {};
    const DWORD length = GetShortPathNameW(path, wide, MAX_PATH);
    return length > 0 && length < MAX_PATH && ansiForm(wide, shortPath);
}

}  // namespace

int main() {
    const Arguments arguments;
    const wchar_t* path = arguments.first();
    if (!path || path[0] == L'\0') return refuse(kUsage, MB_ICONINFORMATION, kNoPathGiven);

    char shortPath[MAX_PATH] = {};
    if (!namesAFile(path) || !shortAnsiPath(path, shortPath)) return refuseMissingFile(path);

    WritePrivateProfileStringA(kSection, kScreensaverEntry, shortPath, kProfileFile);
    UINT timeout = 0;
    SystemParametersInfoA(SPI_GETSCREENSAVETIMEOUT, 0, &timeout, 0);
    if (timeout == 0) SystemParametersInfoA(SPI_SETSCREENSAVETIMEOUT, kTimeoutWhenNone, nullptr, 0);
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, 0);
    return kInstalled;
}
