#include "saver/settings/TempFolder.h"

#include <windows.h>

#include "saver/settings/Backslash.h"

namespace {
constexpr DWORD kBufferLength = 261;
constexpr char kFallbackFolder[] = "c:\\";
}  // namespace

std::string temporaryFolder() {
    char buffer[kBufferLength] = {};
    const DWORD length = GetTempPathA(kBufferLength, buffer);
    // A longer path does not fit the buffer; treat it as no answer, not a truncated one.
    if (length == 0 || length >= kBufferLength) return kFallbackFolder;
    return withTrailingBackslash(std::string(buffer, length));
}
