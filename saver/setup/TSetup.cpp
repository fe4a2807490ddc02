#include "saver/setup/TSetup.h"

#include <ctime>

#include "saver/screen/TScrn.h"
#include "saver/settings/SettingsStore.h"
#include "saver/setup/AboutPage.h"
#include "saver/setup/DialogPictures.h"
#include "saver/setup/MusicPage.h"
#include "saver/setup/PicturesPage.h"
#include "saver/setup/ScreenPage.h"
#include "saver/setup/ServicesPage.h"
#include "saver/setup/SetupTexts.h"
#include "saver/setup/ThemeColour.h"
#include "saver/setup/TransitionsPage.h"
#include "toolkit/win32/BmpResource.h"
#include "toolkit/win32/Font.h"
#include "toolkit/win32/HighContrast.h"
#include "toolkit/win32/Registry.h"
#include "toolkit/win32/controls/Button.h"
#include "toolkit/win32/controls/Label.h"
#include "toolkit/win32/controls/PageControl.h"

namespace {

constexpr char kClassName[] = "TSetup";
constexpr int kClientWidth = 438;
constexpr int kClientHeight = 370;
constexpr char kFontFace[] = "Arial";
constexpr int kFontHeight = -12;
constexpr char kSmallFlagResource[] = "SMALLFLAG";
constexpr unsigned kMonitorRedrawInterval = 500;
constexpr COLORREF kLunaPageColor = RGB(252, 252, 252);
// The line on settings a policy fixes gets a row of its own between the
// pages and the buttons; without it the dialog keeps its size.
constexpr int kManagedLineRow = 20;
constexpr win::Bounds kManagedLinePlace{8, 325, 425, 17};
// A test run's window shows nothing of itself until it covers the screen.
constexpr int kTestWindowPlace = -1000;

enum Page { kScreen, kTransitions, kMusic, kAbout, kServices, kPictures };

std::string programPath() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

// The test-mode flag is set for exactly as long as the test run lasts,
// however it ends.
class TestRun {
public:
    explicit TestRun(ProcessState& process) : process_(process) { process_.testMode = true; }
    ~TestRun() { process_.testMode = false; }
    TestRun(const TestRun&) = delete;
    TestRun& operator=(const TestRun&) = delete;

private:
    ProcessState& process_;
};

}  // namespace

TSetup::TSetup(ProcessState& process)
    : process_(process),
      aboutTexts_(unscrambleAboutTexts()),
      pictureFiles_(dialogPictureFiles()),
      crashCleanup_([this] {
          for (const std::string& file : pictureFiles_) DeleteFileA(file.c_str());
      }) {}

TSetup::~TSetup() = default;

win::Form::CreateParams TSetup::createParams() const {
    CreateParams params;
    params.className = kClassName;
    // A fixed dialog frame: no system menu, so no buttons on the caption bar.
    params.style = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
    params.exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    params.centerOnScreen(kClientWidth, kClientHeight);
    return params;
}

void TSetup::FormCreate() {
    firstActivation_ = true;
    setFont(win::Font(kFontFace, kFontHeight));
    smallFlag_ = win::loadBmpResource(kSmallFlagResource);

    PageControl1 = std::make_unique<win::PageControl>(handle(), win::Bounds{0, 0, 441, 321});
    std::array<win::TabSheet*, std::size(SetupText::PageNames)> sheets{};
    for (std::size_t i = 0; i < sheets.size(); ++i)
        sheets[i] = &PageControl1->addPage(SetupText::PageNames[i]);
    screenPage_ = std::make_unique<ScreenPage>(*sheets[kScreen], process_.settings, process_.random,
                                               smallFlag_);
    transitionsPage_ = std::make_unique<TransitionsPage>(*sheets[kTransitions], process_.settings);
    musicPage_ = std::make_unique<MusicPage>(*sheets[kMusic], process_.settings);
    aboutPage_ = std::make_unique<AboutPage>(*sheets[kAbout]);
    servicesPage_ = std::make_unique<ServicesPage>(*sheets[kServices]);
    picturesPage_ = std::make_unique<PicturesPage>(*sheets[kPictures], process_.settings);
    PageControl1->setActivePage(kScreen);

    OKButton =
        std::make_unique<win::Button>(handle(), win::Bounds{24, 328, 75, 33}, SetupText::OkButton);
    OKButton->setDefault(true);
    OKButton->onClick = [this] { dddClick(); };
    cancelbutton = std::make_unique<win::Button>(handle(), win::Bounds{185, 328, 75, 33},
                                                 SetupText::CancelButton);
    cancelbutton->setCancel(true);
    cancelbutton->onClick = [this] { eeeClick(); };
    testbutton = std::make_unique<win::Button>(handle(), win::Bounds{346, 328, 75, 33},
                                               SetupText::TestButton);
    testbutton->onClick = [this] { fffClick(); };
    win::setTabOrder({PageControl1.get(), OKButton.get(), cancelbutton.get(), testbutton.get()});

    timerRandomImage.setInterval(kMonitorRedrawInterval);
    timerRandomImage.onTimer = [this] { timerRandomImageTimer(); };
}

void TSetup::FormActivate() {
    setThemeColor();
    picturesPage_->showCount();
    picturesPage_->showFirstPair();
    try {
        extractDialogPictures();
    } catch (const std::exception&) {
        close();  // without its pictures the dialog ends, quietly
        return;
    }
    screenPage_->loadScreenPictures();
    picturesPage_->loadThumbnails();
    setCaption(std::string(SetupText::ProductName) + SetupText::CaptionSuffix);
    if (firstActivation_) {
        process_.random.seed(static_cast<std::uint32_t>(std::time(nullptr)) ^ GetTickCount());
        firstActivation_ = false;
        showManagedLine();
    }
    aboutPage_->showTexts(aboutTexts_);
    screenPage_->fill();
    transitionsPage_->fillPause();
    screenPage_->applyLowResolutionRule();
    transitionsPage_->fillEffects();
    musicPage_->fill();
}

void TSetup::showManagedLine() {
    if (process_.settings.fixedByPolicy.empty()) return;
    RECT frame{0, 0, kClientWidth, kClientHeight + kManagedLineRow};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(handle(), GWL_EXSTYLE)));
    RECT now{};
    GetWindowRect(handle(), &now);
    // Grown by half a row each way, the dialog stays centred.
    SetWindowPos(handle(), nullptr, now.left, now.top - kManagedLineRow / 2,
                 frame.right - frame.left, frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (win::Button* button : {OKButton.get(), cancelbutton.get(), testbutton.get()}) {
        win::Bounds place = button->bounds();
        place.top += kManagedLineRow;
        button->setBounds(place);
    }
    managedLine_ = std::make_unique<win::Label>(handle(), kManagedLinePlace,
                                                SetupText::ManagedByAdministrator);
}

void TSetup::FormClose() { deleteDialogPictures(); }

void TSetup::setThemeColor() {
    win::Registry registry;
    const DialogColour colour = dialogColour(registry, programPath(), win::highContrastOn());
    setColor(colour == DialogColour::LunaPage ? kLunaPageColor : GetSysColor(COLOR_BTNFACE));
}

// A scheme switched on or off shows at once, in the dialog's colour too.
void TSetup::FormColoursChanged() { setThemeColor(); }

void TSetup::timerRandomImageTimer() { screenPage_->redrawMonitor(); }

void TSetup::dddClick() {
    win::Registry registry;
    saveSettings(registry, process_.settings);
    close();
}

void TSetup::eeeClick() { close(); }

void TSetup::fffClick() {
    const TestRun testRun(process_);
    {
        TScrn saver(process_);
        saver.create();
        SetWindowPos(saver.handle(), nullptr, kTestWindowPlace, kTestWindowPlace, 0, 0,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        saver.showModal();
    }
    // Back in front, the dialog is the active form again: its activation
    // shows the record as the test run left it, and the control that had
    // the focus before the run has it again.
    setFocus();
}
