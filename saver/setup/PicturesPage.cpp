#include "saver/setup/PicturesPage.h"

#include "saver/settings/MediaFiles.h"
#include "saver/settings/SettingsStore.h"
#include "saver/setup/DialogPictures.h"
#include "saver/setup/PictureChoice.h"
#include "saver/setup/SetupTexts.h"

namespace {

constexpr win::LabelStyle kCentred{false, win::Alignment::Center};

}  // namespace

PicturesPage::PicturesPage(win::TabSheet& sheet, Settings& settings)
    : settings_(settings),
      Label26(sheet.handle(), {8, 16, 409, 15}, SetupText::PicturesHeading, kCentred),
      lblScreensaverContains(sheet.handle(), {8, 32, 409, 15}, "", kCentred),
      imgPreview1(sheet.handle(), {56, 104, 153, 115}),
      imgPreview2(sheet.handle(), {224, 104, 153, 115}),
      btnPreviousPicture(sheet.handle(), {8, 152, 33, 25}, SetupText::PreviousPicture),
      btnNextPicture(sheet.handle(), {392, 152, 33, 25}, SetupText::NextPicture),
      chkboxImagePreview1(sheet.handle(), {56, 248, 153, 17}, pictureCaption(1)),
      chkboxImagePreview2(sheet.handle(), {224, 248, 149, 17}, pictureCaption(2)) {
    btnPreviousPicture.setEnabled(false);
    btnPreviousPicture.setAccessibleName(SetupText::PreviousPictureName);
    btnNextPicture.setAccessibleName(SetupText::NextPictureName);
    chkboxImagePreview1.setChecked(true);
    chkboxImagePreview2.setChecked(true);
    btnNextPicture.onClick = [this] { btnNextPictureClick(); };
    btnPreviousPicture.onClick = [this] { btnPreviousPictureClick(); };
    // The boxes have no click handler: a state set from code changes nothing else.
    chkboxImagePreview1.onMouseUp = [this](win::MouseButton) { chkboxImagePreview1MouseUp(); };
    chkboxImagePreview2.onMouseUp = [this](win::MouseButton) { chkboxImagePreview2MouseUp(); };
    win::setTabOrder(
        {&chkboxImagePreview1, &chkboxImagePreview2, &btnNextPicture, &btnPreviousPicture});
}

void PicturesPage::showCount() { lblScreensaverContains.setCaption(picturesContainedText()); }

void PicturesPage::showFirstPair() {
    leftPicture = kFirstLeftPicture;
    showPicturePair();
}

void PicturesPage::loadThumbnails() {
    imgPreview1.loadFromFile(leftThumbnailFile());
    imgPreview2.loadFromFile(rightThumbnailFile());
}

void PicturesPage::showPicturePair() {
    extractThumbnailPair(leftPicture);
    loadThumbnails();
    const PicturePair pair = picturePair(leftPicture, settings_.ShowPictures);
    chkboxImagePreview1.setCaption(pair.leftCaption);
    chkboxImagePreview2.setCaption(pair.rightCaption);
    btnNextPicture.setEnabled(pair.nextEnabled);
    btnPreviousPicture.setEnabled(pair.previousEnabled);
    const bool fixed = settings_.fixed(SettingName::ShowPictures);
    chkboxImagePreview1.setEnabled(!fixed);
    chkboxImagePreview2.setEnabled(!fixed);
    chkboxImagePreview1.setChecked(pair.leftChecked);
    chkboxImagePreview2.setChecked(pair.rightChecked);
}

void PicturesPage::btnNextPictureClick() {
    leftPicture = nextLeftPicture(leftPicture);
    showPicturePair();
}

void PicturesPage::btnPreviousPictureClick() {
    leftPicture = previousLeftPicture(leftPicture);
    showPicturePair();
}

void PicturesPage::chkboxImagePreview1MouseUp() {
    settings_.ShowPictures =
        withPictureShown(settings_.ShowPictures, leftPicture, chkboxImagePreview1.checked());
}

void PicturesPage::chkboxImagePreview2MouseUp() {
    settings_.ShowPictures =
        withPictureShown(settings_.ShowPictures, leftPicture + 1, chkboxImagePreview2.checked());
}
