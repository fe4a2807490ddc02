#include "saver/screen/TScrn.h"

#include <windowsx.h>

#include <ctime>

#include "saver/screen/PasswordCheck.h"
#include "saver/settings/MediaFiles.h"
#include "saver/settings/TempFolder.h"
#include "toolkit/graphics/BmpFile.h"
#include "toolkit/win32/Application.h"

namespace {

constexpr char kClassName[] = "TScrn";
constexpr int kSlideTimerDesignInterval = 250;
constexpr int kFlagTimerInterval = 150;
// As often as a window timer ticks: a slice is a million pixels or one
// decode, so the next picture is ready well within the shortest pause even
// at 7680 x 4320, and the flag and input are served between slices.
constexpr int kPrepareSliceInterval = USER_TIMER_MINIMUM;
constexpr UINT kIgnoredMessage = WM_USER + 1;
constexpr UINT kExitMessage = WM_USER + 2;

}  // namespace

TScrn::TScrn(ProcessState& process)
    : process_(process),
      engine_(pictures_, process.settings, process.random, decoder_),
      slideTimer_(Timer1),
      musicDevice_(musicPlayer),
      flag_(engine_, process.settings),
      music_(musicDevice_, musicFolders_) {}

// The image control gives the screen picture its own memory back first.
TScrn::~TScrn() { Image1.reset(); }

win::Form::CreateParams TScrn::createParams() const {
    CreateParams params;
    params.className = kClassName;
    // The image control covers the client area: the window never paints under it.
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
    Image1 = std::make_unique<win::ImageControl>(handle(), pictures_.screen);
    Timer1.setInterval(kSlideTimerDesignInterval);
    Timer1.onTimer = [this] {
        if (slideshow_) slideshow_->Timer1Timer();
        present();
        prepareAheadIfDue();
    };
    Timer1.setEnabled(true);
    flagTimer.setInterval(kFlagTimerInterval);
    flagTimer.onTimer = [this] {
        if (!slideshow_) return;
        flag_.flagTimerTimer(slideshow_->paused());
        present();
    };
    flagTimer.setEnabled(true);
    prepareTimer.setEnabled(false);
    prepareTimer.setInterval(kPrepareSliceInterval);
    prepareTimer.onTimer = [this] {
        if (!engine_.prepareAheadSlice()) prepareTimer.setEnabled(false);
    };
    musicPlayer.onNotify = [this](int) { music_.musicPlayerNotify(); };
    slideshow_ = std::make_unique<Slideshow>(
        engine_, process_.settings, slideTimer_, [](int n) { return photographFile(n); },
        [this] { close(); });  // a photograph that cannot be shown ends the saver quietly
}

void TScrn::FormActivate() {
    // Later activations (when the password dialog closes, say) change
    // nothing: stopping a running transition there would stall the slideshow.
    if (firstActivation_) firstActivation();
}

void TScrn::firstActivation() {
    engine_.setRunning(false);
    try {
        extractSaverMedia();
    } catch (const std::exception&) {
        close();  // without its media the saver ends quietly
        return;
    }
    slideshow_->reset();
    firstActivation_ = false;
    Settings& settings = process_.settings;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    SetWindowPos(handle(), nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    pictures_.screen.resize(width, height);
    Image1->setBounds({0, 0, width, height});
    engine_.clearScreen();
    exitRules_.reset();
    SetWindowPos(handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowCursor(FALSE);
    ShowWindow(handle(), SW_SHOW);
    monitorCovers_.cover(handle());
    SetCapture(handle());
    process_.random.seed(static_cast<std::uint32_t>(std::time(nullptr)) ^ GetTickCount());
    if (settings.StretchImagesToFit == 1) settings.RandomImagePosition = 0;
    engine_.finish();
    music_.reset();
    if (settings.ShowFlag == 1 && !loadFlagStrip()) return;
    if (isSmallScreen(width, height)) {
        settings.StretchImagesToFit = 1;
        settings.RandomImagePosition = 0;
    }
    if (settings.PlayMusic == 1) music_.start(settings.MusicDir, temporaryFolder());
    slideshow_->advance();
    present();
}

bool TScrn::loadFlagStrip() {
    try {
        pictures_.flags = gfx::loadBmpFile(flagStripFile());
    } catch (const std::exception&) {
        close();  // without its media the saver ends quietly
        return false;
    }
    flag_.reset();
    return true;
}

void TScrn::present() {
    if (Image1) Image1->present();
}

// Runs only while there is work, so a standing picture costs no wake-ups.
void TScrn::prepareAheadIfDue() {
    if (engine_.preparingAhead()) prepareTimer.setEnabled(true);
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
    Timer1.setEnabled(false);
    flagTimer.setEnabled(false);
    prepareTimer.setEnabled(false);
    cleanUpSaverMedia();
    monitorCovers_.remove();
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
        default:
            return Form::handleMessage(message, wParam, lParam, result);
    }
    result = 0;
    return true;
}
