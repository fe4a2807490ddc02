#include "tests/win/support/ScreensaverState.h"

#include <cstdlib>
#include <optional>

#include "tests/win/support/RegistryProbe.h"

namespace bench {

namespace {

constexpr char kProfileFile[] = "SYSTEM.INI";
constexpr char kSection[] = "boot";
constexpr char kEntry[] = "SCRNSAVE.EXE";

bool underWine() {
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

// Wine answers SystemParametersInfo from a copy each process loads once, so
// what another process set since is read where Wine keeps it: the session's
// volatile key first, then the user's profile.
std::optional<std::string> wineDesktopValue(const char* name) {
    for (const char* key : {"Software\\Wine\\Temporary System Parameters\\Control Panel\\Desktop",
                            "Control Panel\\Desktop"})
        if (const auto value = RegistryProbe(key).read(name)) return value->asText();
    return std::nullopt;
}

UINT timeoutSeconds() {
    if (underWine()) return std::atoi(wineDesktopValue("ScreenSaveTimeOut").value_or("0").c_str());
    UINT timeout = 0;
    SystemParametersInfoA(SPI_GETSCREENSAVETIMEOUT, 0, &timeout, 0);
    return timeout;
}

bool active() {
    if (underWine()) return wineDesktopValue("ScreenSaveActive").value_or("0") == "1";
    BOOL on = FALSE;
    SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &on, 0);
    return on != FALSE;
}

}  // namespace

ScreensaverState readScreensaverState() {
    char entry[MAX_PATH] = {};
    GetPrivateProfileStringA(kSection, kEntry, "", entry, sizeof entry, kProfileFile);
    return {entry, timeoutSeconds(), active()};
}

void writeScreensaverState(const ScreensaverState& state) {
    WritePrivateProfileStringA(kSection, kEntry,
                               state.entry.empty() ? nullptr : state.entry.c_str(), kProfileFile);
    SystemParametersInfoA(SPI_SETSCREENSAVETIMEOUT, state.timeoutSeconds, nullptr, 0);
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, state.active, nullptr, 0);
}

}  // namespace bench
