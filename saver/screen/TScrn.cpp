#include "saver/screen/TScrn.h"

#include <windowsx.h>

#include <ctime>

#include "saver/screen/MusicPlayerThread.h"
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
// Posted to itself on a display change: the new layout is made from the
// message loop, never inside whatever call the change came into.
constexpr UINT kDisplayChangedMessage = WM_USER + 3;
// Seeds of the further monitors' generators, apart from the first's.
constexpr std::uint32_t kSeedStep = 0x9E3779B9u;

}  // namespace

TScrn::TScrn(ProcessState& process)
    : process_(process),
      slideTimer_(Timer1),
      slideTimers_(slideTimer_, [] { return static_cast<std::uint32_t>(GetTickCount()); }),
      music_(MusicPlayerThread::start) {}

// The image controls give the screens their own memory back first.
TScrn::~TScrn() {
    for (const auto& screen : screens_) screen->image.reset();
}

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
        slideTimers_.tick([this](std::size_t lane) {
            Screen& screen = *screens_[lane];
            screen.show->Timer1Timer();
            if (exists()) screen.image->present();
        });
        if (exists()) prepareAheadIfDue();
    };
    Timer1.setEnabled(true);
    flagTimer.setInterval(kFlagTimerInterval);
    flagTimer.onTimer = [this] {
        for (const auto& screen : screens_) {
            screen->show->flagTimerTimer();
            screen->image->present();
        }
        if (!firstActivation_ && desktopOutline() != outline_) displayChanged();
    };
    flagTimer.setEnabled(true);
    prepareTimer.setEnabled(false);
    prepareTimer.setInterval(kPrepareSliceInterval);
    prepareTimer.onTimer = [this] {
        // A slice for each monitor in turn: none waits for another's picture.
        bool more = false;
        for (const auto& screen : screens_)
            if (screen->show->preparingAhead()) more = screen->show->prepareAheadSlice() || more;
        if (!more) prepareTimer.setEnabled(false);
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

    layOut(currentLayout(), {});
    ShowCursor(FALSE);
    ShowWindow(handle(), SW_SHOW);
    SetCapture(handle());
    // What the primary monitor's show does: the setup dialog shows it after a test run.
    if (isSmallScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))) {
        settings.StretchImagesToFit = 1;
        settings.RandomImagePosition = 0;
    }
    if (settings.PlayMusic == 1) music_.start(settings.MusicDir, temporaryFolderUtf8());
    for (const auto& screen : screens_) {
        screen->show->advance();
        if (!exists()) return;  // its photograph could not be shown
        screen->image->present();
    }
}

SaverLayout TScrn::currentLayout() const {
    const gfx::Rect primary{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return saverLayout(primary, desktopMonitors(), showSettings_.AllMonitors == 1);
}

void TScrn::layOut(const SaverLayout& layout, const std::vector<int>& resumeAfter) {
    layout_ = layout;
    outline_ = desktopOutline();
    const gfx::Rect& area = layout_.window;
    SetWindowPos(handle(), HWND_TOPMOST, area.left, area.top, area.width(), area.height(),
                 SWP_NOACTIVATE);
    createScreens(resumeAfter);
    // Client coordinates now count from another corner: the next movement
    // is measured afresh.
    exitRules_.reset();
}

void TScrn::createScreens(const std::vector<int>& resumeAfter) {
    // The old pictures go before the new ones are made: the memory budget
    // counts one layout at a time.
    screens_.clear();
    slideTimers_.removeAll();
    prepareTimer.setEnabled(false);
    const auto seed = static_cast<std::uint32_t>(std::time(nullptr)) ^ GetTickCount();
    process_.random.seed(seed);
    for (std::size_t k = 0; k < layout_.slideshows.size(); ++k) {
        const gfx::Rect& area = layout_.slideshows[k];
        auto screen = std::make_unique<Screen>();
        RandomSource* random = &process_.random;
        if (k > 0) {
            screen->ownRandom = std::make_unique<ProcessRandom>(seed + static_cast<std::uint32_t>(k) * kSeedStep);
            random = screen->ownRandom.get();
        }
        screen->show = std::make_unique<MonitorShow>(
            showSettings_, area.width(), area.height(), *random, decoder_,
            slideTimers_.addLane(kSlideTimerDesignInterval), [](int n) { return photographFile(n); },
            [this] { close(); });  // a photograph that cannot be shown ends the saver quietly
        screen->show->slideshow().picturesElsewhere = [this, k] { return picturesElsewhere(k); };
        screen->image = std::make_unique<win::ImageControl>(handle(), screen->show->screen());
        screen->show->begin(flagStrip_);
        if (k < resumeAfter.size()) screen->show->slideshow().resumeAfter(resumeAfter[k]);
        screen->image->setBounds(area.offset(-layout_.window.left, -layout_.window.top));
        screens_.push_back(std::move(screen));
    }
}

void TScrn::displayChanged() {
    // Before the first activation the layout is yet to be made, and then
    // from the desktop as it is.
    if (firstActivation_ || !exists()) return;
    outline_ = desktopOutline();
    const SaverLayout layout = currentLayout();
    if (layout == layout_) return;
    std::vector<int> resumeAfter;
    for (const auto& screen : screens_)
        resumeAfter.push_back(screen->show->slideshow().currentPicture());
    layOut(layout, resumeAfter);
    for (const auto& screen : screens_) {
        screen->show->advance();
        if (!exists()) return;  // its photograph could not be shown
        screen->image->present();
    }
}

std::vector<int> TScrn::picturesElsewhere(std::size_t screen) const {
    std::vector<int> shown;
    for (std::size_t k = 0; k < screens_.size(); ++k) {
        if (k == screen) continue;
        const std::vector<int> there = screens_[k]->show->slideshow().picturesOnShow();
        shown.insert(shown.end(), there.begin(), there.end());
    }
    return shown;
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
    for (const auto& screen : screens_)
        if (screen->show->preparingAhead()) prepareTimer.setEnabled(true);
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
    slideTimers_.stop();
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
