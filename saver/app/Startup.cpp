#include "saver/app/Startup.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "saver/app/PaletteDisplay.h"
#include "saver/app/PasswordChange.h"
#include "saver/app/Preview.h"
#include "saver/app/ProcessState.h"
#include "saver/app/SingleInstance.h"
#include "saver/app/SystemDpi.h"
#include "saver/screen/TScrn.h"
#include "saver/settings/SettingsStore.h"
#include "saver/setup/TSetup.h"
#include "toolkit/win32/Application.h"
#include "toolkit/win32/ComApartment.h"
#include "toolkit/win32/Registry.h"

namespace {

constexpr char kSetupTitle[] = "Ostrelle";

HWND windowFromParameter(const std::string& parameter) {
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(parseInteger(parameter)));
}

// Checks the display for a palette; when it has one, says so and reports false.
bool displayIsUsable() {
    if (!displayUsesPalette()) return true;
    showPaletteMessage();
    return false;
}

std::unique_ptr<win::Form> createMainWindow(ProcessState& state) {
    if (state.runMode == RunMode::Setup) return std::make_unique<TSetup>(state);
    return std::make_unique<TScrn>(state);
}

int runMainWindow(ProcessState& state) {
    // Screen readers ask the setup dialog's controls through COM.
    std::optional<win::ComApartment> com;
    if (state.runMode == RunMode::Setup) com.emplace();
    win::Application& app = win::Application::instance();
    // The window exists before the settings do: its creation must not read
    // them; its activation, which comes later, does.
    std::unique_ptr<win::Form> mainWindow = createMainWindow(state);
    mainWindow->create();
    win::Registry registry;
    win::Registry machinePolicy(HKEY_LOCAL_MACHINE);
    loadSettings(registry, state.settings, {&machinePolicy, &registry});
    if (state.runMode == RunMode::Setup) app.setTitle(kSetupTitle);
    app.run(*mainWindow);
    return 0;
}

int startUp(ProcessState& state, const std::string& firstArgument,
            const std::string& secondArgument) {
    state.firstParameter = upperCaseParameter(firstArgument);
    state.secondParameter = upperCaseParameter(secondArgument);
    const RunMode chosen = runModeFor(state.firstParameter);
    // Before the first window, the application's own, comes into being.
    if (drawsScreenPixels(chosen)) {
        SystemDpiDeclarations system;
        declareFinestDpiAwareness(system);
    }
    win::Application& app = win::Application::instance();
    app.hideFromTaskbar();

    if (chosen == RunMode::PasswordChange) {
        changeScreenSaverPassword([&] { return windowFromParameter(state.secondParameter); });
        return 0;
    }
    // Preview and setup refuse a palette display before the instance check,
    // the saver after it.
    if (chosen != RunMode::Saver && !displayIsUsable()) return 0;
    state.runMode = chosen;

    SingleInstance instance;
    if (instance.anotherInstanceRuns()) return 0;
    if (state.runMode == RunMode::Preview) {
        runPreview(windowFromParameter(state.secondParameter));
        instance.close();
        return 0;
    }
    if (!displayIsUsable()) return 0;
    const int exitCode = runMainWindow(state);
    instance.close();
    return exitCode;
}

}  // namespace

int runSaverProgram(const std::string& firstArgument, const std::string& secondArgument) {
    ProcessState state;
    try {
        return startUp(state, firstArgument, secondArgument);
    } catch (const std::exception& error) {
        win::Application::instance().showException(error);
        return 1;
    }
}
