#pragma once

#include "saver/settings/Settings.h"
#include "saver/setup/ControlAdapters.h"
#include "toolkit/win32/controls/CheckListBox.h"
#include "toolkit/win32/controls/Label.h"
#include "toolkit/win32/controls/SpinEdit.h"
#include "toolkit/win32/controls/TabSheet.h"

// The "Transitions" page: which of the thirty effects play, and the pause
// between two pictures.
class TransitionsPage {
public:
    TransitionsPage(win::TabSheet& sheet, Settings& settings);

    void fillPause();
    void fillEffects();

private:
    void chklistTransEffectsClick();
    void spinWaitBetweenFramesChange();

    Settings& settings_;
    win::Label Label12;
    win::CheckListBox chklistTransEffects;
    win::SpinEdit spinWaitBetweenFrames;
    win::Label Label10;
    CheckListEffects effects_{chklistTransEffects};
};
