#include "saver/setup/ScreenRules.h"

#include <utility>

#include "saver/setup/SetupTexts.h"

namespace {

int flag(bool on) { return on ? 1 : 0; }

ScaleMode modeAt(int index) {
    switch (index) {
        case static_cast<int>(ScaleMode::FillScreen): return ScaleMode::FillScreen;
        case static_cast<int>(ScaleMode::WholePhotograph): return ScaleMode::WholePhotograph;
        default: return ScaleMode::ToScreenShape;
    }
}

}  // namespace

ScreenRules::ScreenRules(Settings& settings, Boxes boxes, std::function<void()> redrawMonitor)
    : settings_(settings), boxes_(boxes), redrawMonitor_(std::move(redrawMonitor)) {}

void ScreenRules::fill() {
    // Each step reads the record afresh: the cascade of the one before may
    // have changed it.
    const bool stretch = settings_.StretchImagesToFit == 1;
    boxes_.stretch.setChecked(stretch);
    boxes_.random.setEnabled(!stretch);

    const bool random = settings_.RandomImagePosition == 1;
    boxes_.random.setChecked(random);
    boxes_.stretch.setEnabled(!random);

    boxes_.flag.setChecked(settings_.ShowFlag == 1);

    boxes_.stretchMode.choose(static_cast<int>(settings_.StretchMode));
    enableStretchMode();
}

std::string ScreenRules::applyLowResolution(bool smallScreen) {
    smallScreen_ = smallScreen;
    boxes_.stretch.setEnabled(!smallScreen);
    boxes_.random.setEnabled(!smallScreen);
    enableStretchMode();
    return smallScreen ? SetupText::LowResolutionWarning : "";
}

void ScreenRules::enableStretchMode() {
    boxes_.stretchMode.setEnabled(smallScreen_ ||
                                  (boxes_.stretch.checked() && !boxes_.random.checked()));
}

void ScreenRules::chkStretchImagesToFitClick() {
    const bool stretch = boxes_.stretch.checked();
    settings_.StretchImagesToFit = flag(stretch);
    boxes_.random.setEnabled(!stretch);
    boxes_.random.setChecked(false);
    enableStretchMode();
    redrawMonitor_();
}

void ScreenRules::chkRandomImagePositionClick() {
    const bool random = boxes_.random.checked();
    settings_.RandomImagePosition = flag(random);
    boxes_.stretch.setEnabled(!random);
    enableStretchMode();
    redrawMonitor_();
}

void ScreenRules::chkShowFlagClick() {
    settings_.ShowFlag = flag(boxes_.flag.checked());
    redrawMonitor_();
}

void ScreenRules::cmbStretchModeChange() {
    settings_.StretchMode = modeAt(boxes_.stretchMode.chosen());
    redrawMonitor_();
}
