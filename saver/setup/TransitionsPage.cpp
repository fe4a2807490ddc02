#include "saver/setup/TransitionsPage.h"

#include "saver/settings/SettingsStore.h"
#include "saver/setup/EffectList.h"
#include "saver/setup/SetupTexts.h"
#include "saver/transitions/EffectTable.h"

namespace {

constexpr int kEffectItemHeight = 15;
constexpr int kShortestPause = 2;
constexpr int kLongestPause = 60;
constexpr int kDesignPause = 5;

}  // namespace

TransitionsPage::TransitionsPage(win::TabSheet& sheet, Settings& settings)
    : settings_(settings),
      Label12(sheet.handle(), {8, 8, 409, 25}, SetupText::EffectsHeading),
      chklistTransEffects(sheet.handle(), {8, 40, 409, 201}),
      spinWaitBetweenFrames(sheet.handle(), {8, 256, 73, 24}, kShortestPause, kLongestPause,
                            kDesignPause),
      Label10(sheet.handle(), {88, 256, 329, 25}, SetupText::PauseLabel) {
    chklistTransEffects.setItemHeight(kEffectItemHeight);
    for (const EffectRow& effect : kEffectTable) chklistTransEffects.addItem(effect.name);
    chklistTransEffects.onClick = [this] { chklistTransEffectsClick(); };
    // A mark changed by Space is no click: recorded all the same, or OK
    // would store the list as it was before the key.
    chklistTransEffects.onClickCheck = [this] { chklistTransEffectsClick(); };
    spinWaitBetweenFrames.onChange = [this] { spinWaitBetweenFramesChange(); };
    chklistTransEffects.setAccessibleName(SetupText::EffectsHeading);
    spinWaitBetweenFrames.setAccessibleName(SetupText::PauseLabel);
    win::setTabOrder({&spinWaitBetweenFrames, &chklistTransEffects});
}

void TransitionsPage::fillPause() {
    spinWaitBetweenFrames.setEnabled(!settings_.fixed(SettingName::WaitBetweenFrames));
    spinWaitBetweenFrames.setValue(settings_.WaitBetweenFrames);
}

void TransitionsPage::fillEffects() {
    chklistTransEffects.setEnabled(!settings_.fixed(SettingName::TransEffects));
    fillEffectList(settings_.TransEffects, effects_);
}

void TransitionsPage::chklistTransEffectsClick() {
    changeTransEffects(effects_, settings_.TransEffects);
}

void TransitionsPage::spinWaitBetweenFramesChange() {
    // A fixed pause the box cannot show (under 2 s) stays as the policy says.
    if (settings_.fixed(SettingName::WaitBetweenFrames)) return;
    settings_.WaitBetweenFrames = spinWaitBetweenFrames.value();
}
