#include "saver/setup/ScreenPage.h"

#include <iterator>

#include "saver/settings/MediaFiles.h"
#include "saver/settings/SettingsStore.h"
#include "saver/setup/MonitorDrawing.h"
#include "saver/setup/SetupTexts.h"
#include "saver/transitions/TransitionEngine.h"
#include "toolkit/graphics/BmpFile.h"
#include "toolkit/win32/BmpResource.h"

namespace {

constexpr char kEmptyMonitorResource[] = "MONITOR";
constexpr win::LabelStyle kWrapped{true, win::Alignment::Left};

bool screenIsSmall() {
    return isSmallScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

// The Screen page's places (left, top, width, height). The mode list sits
// under the stretch box's text as its sub-option; what follows it moved
// down to make room, and each label ends where the next row begins.
constexpr win::Bounds kScaleImagesPlace{160, 8, 273, 25};
constexpr win::Bounds kStretchModePlace{160, 34, 257, 21};
constexpr int kBelowStretchMode = 24;

constexpr win::Bounds below(win::Bounds place) {
    return {place.left, place.top + kBelowStretchMode, place.width, place.height};
}

}  // namespace

ScreenPage::ScreenPage(win::TabSheet& sheet, Settings& settings, RandomSource& random,
                       const gfx::Bitmap& smallFlag)
    : settings_(settings),
      random_(random),
      smallFlag_(smallFlag),
      emptyMonitor_(win::loadBmpResource(kEmptyMonitorResource)),
      Panel1(sheet.handle(), {8, 8, 108, 108}, win::Bevel::Lowered),
      imgMonitor(Panel1.handle(), {1, 1, 105, 105}),
      Label1(sheet.handle(), {16, 120, 113, 25}, SetupText::PreviewWindow),
      chkStretchImagesToFit(sheet.handle(), {144, 0, 17, 33}),
      Label6(sheet.handle(), kScaleImagesPlace, SetupText::ScaleImages, kWrapped),
      cmbStretchMode(sheet.handle(), kStretchModePlace,
                     {std::begin(SetupText::StretchModes), std::end(SetupText::StretchModes)}),
      chkRandomImagePosition(sheet.handle(), below({144, 40, 17, 33})),
      Label9(sheet.handle(), below({160, 48, 265, 40}), SetupText::RandomPositions, kWrapped),
      chkShowFlag(sheet.handle(), below({144, 88, 17, 33})),
      Label11(sheet.handle(), below({160, 96, 265, 40}), SetupText::ShowFlag, kWrapped),
      lblLowResWarning(sheet.handle(), below({144, 136, 281, 73}), "", kWrapped),
      // Three lines of text: clear of the warning above and of the page's foot.
      Label7(sheet.handle(), {8, 240, 416, 49}, SetupText::ScreenHelp, kWrapped),
      rules_(settings, {stretchOption_, randomOption_, flagOption_, modeChoice_},
             [this] { redrawMonitor(); }) {
    chkStretchImagesToFit.onClick = [this] { rules_.chkStretchImagesToFitClick(); };
    chkRandomImagePosition.onClick = [this] { rules_.chkRandomImagePositionClick(); };
    chkShowFlag.onClick = [this] { rules_.chkShowFlagClick(); };
    cmbStretchMode.onChange = [this] { rules_.cmbStretchModeChange(); };
    // Each box's text is a label of its own beside it.
    chkStretchImagesToFit.setAccessibleName(SetupText::ScaleImages);
    chkRandomImagePosition.setAccessibleName(SetupText::RandomPositions);
    chkShowFlag.setAccessibleName(SetupText::ShowFlag);
    cmbStretchMode.setAccessibleName(SetupText::StretchModeName);
    imgMonitor.setAccessibleName(SetupText::PreviewWindow);
    imgMonitor.setDescription(SetupText::MonitorDescription);
    win::setTabOrder(
        {&chkStretchImagesToFit, &cmbStretchMode, &chkRandomImagePosition, &Panel1, &chkShowFlag});
}

void ScreenPage::loadScreenPictures() {
    largeScreen_ = gfx::loadBmpFile(largePreviewFile());
    smallScreen_ = gfx::loadBmpFile(smallPreviewFile());
}

void ScreenPage::fill() {
    // The boxes' texts are labels of their own: a fixed box's text greys with it.
    if (settings_.fixed(SettingName::StretchImagesToFit)) {
        stretchOption_.fix();
        Label6.setEnabled(false);
    }
    if (settings_.fixed(SettingName::RandomImagePosition)) {
        randomOption_.fix();
        Label9.setEnabled(false);
    }
    if (settings_.fixed(SettingName::ShowFlag)) {
        flagOption_.fix();
        Label11.setEnabled(false);
    }
    if (settings_.fixed(SettingName::StretchMode)) modeChoice_.fix();
    rules_.fill();
}

void ScreenPage::applyLowResolutionRule() {
    lblLowResWarning.setCaption(rules_.applyLowResolution(screenIsSmall()));
}

void ScreenPage::redrawMonitor() {
    const int chosen = cmbStretchMode.selected();
    const MonitorMode mode{chkStretchImagesToFit.checked(),
                           chkRandomImagePosition.checked(),
                           chkShowFlag.checked(),
                           screenIsSmall(),
                           chosen < 0 ? ScaleMode::ToScreenShape : static_cast<ScaleMode>(chosen),
                           GetSystemMetrics(SM_CXSCREEN),
                           GetSystemMetrics(SM_CYSCREEN)};
    imgMonitor.setPicture(
        ::redrawMonitor({emptyMonitor_, largeScreen_, smallScreen_, smallFlag_}, mode, random_));
}
