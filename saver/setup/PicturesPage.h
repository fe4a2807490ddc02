#pragma once

#include "saver/settings/Settings.h"
#include "toolkit/win32/controls/Button.h"
#include "toolkit/win32/controls/CheckBox.h"
#include "toolkit/win32/controls/Image.h"
#include "toolkit/win32/controls/Label.h"
#include "toolkit/win32/controls/TabSheet.h"

// The "Pictures" page: two thumbnails at a time, each with a box that says
// whether the slideshow shows it, and buttons to page through all twenty.
class PicturesPage {
public:
    PicturesPage(win::TabSheet& sheet, Settings& settings);

    void showCount();
    // Back to pictures 1 and 2.
    void showFirstPair();
    // The thumbnails on show, from their temporary files.
    void loadThumbnails();

private:
    void showPicturePair();
    void btnNextPictureClick();
    void btnPreviousPictureClick();
    void chkboxImagePreview1MouseUp();
    void chkboxImagePreview2MouseUp();

    Settings& settings_;
    int leftPicture = 1;
    win::Label Label26;
    win::Label lblScreensaverContains;
    win::Image imgPreview1;
    win::Image imgPreview2;
    win::Button btnPreviousPicture;
    win::Button btnNextPicture;
    win::CheckBox chkboxImagePreview1;
    win::CheckBox chkboxImagePreview2;
};
