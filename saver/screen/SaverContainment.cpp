#include "saver/screen/SaverContainment.h"

#include <windows.h>

#include <utility>

#include "saver/settings/MediaFiles.h"
#include "toolkit/win32/Application.h"

namespace {

// More than the saver ever hides it; the count only has to come back to 0.
constexpr int kMostCursorHides = 64;

}  // namespace

SaverContainment::SaverContainment(win::Form& window, const ProcessState& process,
                                   std::function<void()> stopMusic)
    : window_(window),
      process_(process),
      stopMusic_(std::move(stopMusic)),
      mediaFiles_(saverMediaFiles()),
      errorRoute_([this](const std::exception& error) { unexpectedError(error); }),
      crashCleanup_([this] { afterCrash(); }) {}

void SaverContainment::unexpectedError(const std::exception& error) {
    // The closing itself failed: only the last resort is left.
    if (closing_) win::crash::endProcess();
    closing_ = true;
    window_.close();
    closing_ = false;
    if (process_.runMode == RunMode::Saver && !process_.testMode) win::crash::endProcess();
    win::Application::instance().showException(error);
}

void SaverContainment::afterCrash() const {
    // A song still open keeps its file from being deleted.
    stopMusic_();
    for (const std::string& file : mediaFiles_) DeleteFileA(file.c_str());
    for (int i = 0; i < kMostCursorHides && ShowCursor(TRUE) < 0; ++i) {
    }
}
