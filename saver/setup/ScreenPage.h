#pragma once

#include "saver/settings/Settings.h"
#include "saver/setup/ControlAdapters.h"
#include "saver/setup/ScreenRules.h"
#include "saver/transitions/RandomSource.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/win32/controls/CheckBox.h"
#include "toolkit/win32/controls/ComboBox.h"
#include "toolkit/win32/controls/Image.h"
#include "toolkit/win32/controls/Label.h"
#include "toolkit/win32/controls/Panel.h"
#include "toolkit/win32/controls/TabSheet.h"

// The "Screen" page: the three display options, the choice of how scaling
// fills the screen, and the preview monitor that shows what they do.
class ScreenPage {
public:
    ScreenPage(win::TabSheet& sheet, Settings& settings, RandomSource& random,
               const gfx::Bitmap& smallFlag);

    // The monitor's two photographs, from their temporary files.
    void loadScreenPictures();
    void fill();
    void applyLowResolutionRule();
    void redrawMonitor();

private:
    const Settings& settings_;
    RandomSource& random_;
    const gfx::Bitmap& smallFlag_;
    // imgMonitorBackup, imgFullScreen and imgSmallScreen: pictures the
    // drawing is made from, never shown themselves.
    gfx::Bitmap emptyMonitor_;
    gfx::Bitmap largeScreen_;
    gfx::Bitmap smallScreen_;

    win::Panel Panel1;
    win::Image imgMonitor;
    win::Label Label1;
    win::CheckBox chkStretchImagesToFit;
    win::Label Label6;
    win::ComboBox cmbStretchMode;
    win::CheckBox chkRandomImagePosition;
    win::Label Label9;
    win::CheckBox chkShowFlag;
    win::Label Label11;
    win::Label lblLowResWarning;
    win::Label Label7;

    CheckBoxOption stretchOption_{chkStretchImagesToFit};
    CheckBoxOption randomOption_{chkRandomImagePosition};
    CheckBoxOption flagOption_{chkShowFlag};
    ComboBoxChoice modeChoice_{cmbStretchMode};
    ScreenRules rules_;
};
