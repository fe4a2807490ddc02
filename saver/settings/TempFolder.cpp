#include "saver/settings/TempFolder.h"

#include <windows.h>

#include "saver/settings/Backslash.h"
#include "saver/settings/MediaFiles.h"
#include "saver/settings/ResourceFile.h"
#include "toolkit/win32/AnsiPath.h"
#include "toolkit/win32/WideText.h"

namespace {

constexpr DWORD kBufferLength = 261;
constexpr char kFallbackFolder[] = "c:\\";
// Every path the program makes in the folder must stay within what the
// resource extraction takes.
constexpr std::size_t kRoom = kLongestResourcePath - kLongestTemporaryFileName;

std::wstring wideTemporaryFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    return length == 0 || length > MAX_PATH ? std::wstring() : std::wstring(buffer, length);
}

// A user's name in letters outside the ANSI code page puts them in the
// folder's path too, where the ANSI functions give '?' for each: such a
// path names no folder. A folder deep enough leaves no room for the file
// names. Either way its short name names the same folder in few letters the
// ANSI functions keep. Without one the folder fails as any unusable one does.
std::string usableForm(const std::string& ansiFolder) {
    const std::wstring folder = wideTemporaryFolder();
    if (folder.empty()) return ansiFolder;
    return win::usableAnsiPath(folder, kRoom).value_or(ansiFolder);
}

}  // namespace

std::string temporaryFolder() {
    char buffer[kBufferLength] = {};
    const DWORD length = GetTempPathA(kBufferLength, buffer);
    // A longer path does not fit the buffer; treat it as no answer, not a truncated one.
    if (length == 0 || length >= kBufferLength) return kFallbackFolder;
    return withTrailingBackslash(usableForm(std::string(buffer, length)));
}

std::string temporaryFolderUtf8() { return win::utf8FromAnsi(temporaryFolder()); }
