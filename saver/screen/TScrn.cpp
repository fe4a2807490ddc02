#include "saver/screen/TScrn.h"

#include <windowsx.h>

#include <cstdint>
#include <ctime>
#include <memory>

#include "saver/screen/MusicPlayerThread.h"
#include "saver/screen/PasswordCheck.h"
#include "saver/settings/MediaFiles.h"
#include "saver/settings/TempFolder.h"
#include "toolkit/graphics/BmpFile.h"
#include "toolkit/win32/Application.h"

namespace {

constexpr char kClassName[] = "TScrn";
constexpr int kFlagTimerInterval = 150;
// As often as a window timer ticks: a slice is a million pixels or one
// decode, so the next picture is ready well within the shortest pause even
// at 7680 x 4320, and the flag and input are served between slices.
constexpr int kPrepareSliceInterval = USER_TIMER_MINIMUM;
constexpr UINT kIgnoredMessage = WM_USER + 1;
constexpr UINT kExitMessage = WM_USER + 2;
// Posted to itself on a display change: the new layout is made from the
// message loop, never inside whatever call the change came into.
constexpr UINT kDisplayChangedMessage = WM_USER + 3;

}  // namespace

TScrn::TScrn(ProcessState& process)
    : process_(process),
      slideTimer_(Timer1),
      shows_(
          slideTimer_, [] { return static_cast<std::uint32_t>(GetTickCount()); }, process_.random,
          decoder_, [](int n) { return photographFile(n); },
          [this] { close(); }),  // a photograph that cannot be shown ends the saver quietly
      music_(MusicPlayerThread::start) {}

win::Form::CreateParams TScrn::createParams() const {
    CreateParams params;
    params.className = kClassName;
    // The image controls cover the monitors: the window never paints under them.
    params.style = WS_POPUP | WS_SYSMENU | WS_CLIPCHILDREN;
    params.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    params.left = 0;
    params.top = 0;
    params.width = 0;
    params.height = 0;
    return params;
}

void TScrn::FormCreate() {
    firstActivation_ = true;
    Timer1.setInterval(kSlideTimerDesignInterval);
    Timer1.onTimer = [this] {
        shows_.Timer1Timer();
        if (exists()) prepareAheadIfDue();
    };
    Timer1.setEnabled(true);
    flagTimer.setInterval(kFlagTimerInterval);
    flagTimer.onTimer = [this] {
        shows_.flagTimerTimer();
        if (!firstActivation_ && desktopOutline() != outline_) displayChanged();
    };
    flagTimer.setEnabled(true);
    prepareTimer.setEnabled(false);
    prepareTimer.setInterval(kPrepareSliceInterval);
    prepareTimer.onTimer = [this] {
        if (!shows_.prepareAheadSlice()) prepareTimer.setEnabled(false);
    };
}

void TScrn::FormActivate() {
    // Later activations (when the password dialog closes, say) change
    // nothing: stopping a running transition there would stall the slideshow.
    if (firstActivation_) firstActivation();
}

void TScrn::firstActivation() {
    try {
        extractSaverMedia();
    } catch (const std::exception&) {
        close();  // without its media the saver ends quietly
        return;
    }
    firstActivation_ = false;
    Settings& settings = process_.settings;
    if (settings.StretchImagesToFit == 1) settings.RandomImagePosition = 0;
    if (settings.ShowFlag == 1 && !loadFlagStrip()) return;
    showSettings_ = settings;

    layOut(currentLayout(), false);
    ShowCursor(FALSE);
    ShowWindow(handle(), SW_SHOW);
    SetCapture(handle());
    // What the primary monitor's show does: the setup dialog shows it after a test run.
    if (isSmallScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))) {
        settings.StretchImagesToFit = 1;
        settings.RandomImagePosition = 0;
    }
    if (settings.PlayMusic == 1) music_.start(settings.MusicDir, temporaryFolderUtf8());
    shows_.advance();
}

SaverLayout TScrn::currentLayout() const {
    const gfx::Rect primary{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return saverLayout(primary, desktopMonitors(), showSettings_.AllMonitors == 1);
}

void TScrn::layOut(const SaverLayout& layout, bool resume) {
    layout_ = layout;
    outline_ = desktopOutline();
    const gfx::Rect& area = layout_.window;
    SetWindowPos(handle(), HWND_TOPMOST, area.left, area.top, area.width(), area.height(),
                 SWP_NOACTIVATE);
    prepareTimer.setEnabled(false);
    const auto seed = static_cast<std::uint32_t>(std::time(nullptr)) ^ GetTickCount();
    const auto place = [this](std::size_t monitor, MonitorShow& show) {
        return std::make_unique<ImageControlPort>(
            handle(), show.screen(),
            layout_.slideshows[monitor].offset(-layout_.window.left, -layout_.window.top));
    };
    if (resume)
        shows_.resume(layout_.slideshows, showSettings_, flagStrip_, seed, place);
    else
        shows_.start(layout_.slideshows, showSettings_, flagStrip_, seed, place);
    // Client coordinates now count from another corner: the next movement
    // is measured afresh.
    exitRules_.reset();
}

void TScrn::displayChanged() {
    // Before the first activation the layout is yet to be made, and then
    // from the desktop as it is.
    if (firstActivation_ || !exists()) return;
    outline_ = desktopOutline();
    const SaverLayout layout = currentLayout();
    if (layout == layout_) return;
    layOut(layout, true);
    shows_.advance();
}

bool TScrn::loadFlagStrip() {
    try {
        flagStrip_ = gfx::loadBmpFile(flagStripFile());
    } catch (const std::exception&) {
        close();  // without its media the saver ends quietly
        return false;
    }
    return true;
}

// Runs only while there is work, so a standing picture costs no wake-ups.
void TScrn::prepareAheadIfDue() {
    if (shows_.preparingAhead()) prepareTimer.setEnabled(true);
}

void TScrn::FormKeyDown(WPARAM key) {
    if (classifyKey(static_cast<int>(key)) == InputDecision::NextSong)
        music_.skip();
    else
        exitRequest();
}

void TScrn::FormMouseMove(int x, int y) {
    if (exitRules_.mouseMoved(x, y) == InputDecision::ExitRequest) exitRequest();
}

void TScrn::exitRequest() {
    // A test run asks no password; closing stops the music and removes the files.
    if (process_.runMode != RunMode::Saver || process_.testMode) {
        close();
        return;
    }
    exitRules_.ignoreNextMoves();
    if (passwordAllowsExit(handle())) close();
}

void TScrn::FormClose() {
    ReleaseCapture();
    music_.stopForClose();
    shows_.stop();
    flagTimer.setEnabled(false);
    prepareTimer.setEnabled(false);
    cleanUpSaverMedia();
    ShowCursor(TRUE);
}

bool TScrn::handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            FormKeyDown(wParam);
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_XBUTTONDOWN:
        case kExitMessage:
            exitRequest();
            break;
        case WM_MOUSEMOVE:
            FormMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            break;
        case kIgnoredMessage:
            break;
        case WM_DISPLAYCHANGE:
            PostMessageA(handle(), kDisplayChangedMessage, 0, 0);
            break;
        case kDisplayChangedMessage:
            displayChanged();
            break;
        default:
            return Form::handleMessage(message, wParam, lParam, result);
    }
    result = 0;
    return true;
}
