#include "saver/setup/MusicPage.h"

#include "saver/settings/SettingsStore.h"
#include "saver/setup/SetupTexts.h"
#include "toolkit/win32/controls/FolderPaths.h"

namespace {

constexpr int kFolderItemHeight = 16;

}  // namespace

MusicPage::MusicPage(win::TabSheet& sheet, Settings& settings)
    : settings_(settings),
      chkPlayMusic(sheet.handle(), {8, 16, 169, 17}, SetupText::PlayMusic),
      Label3(sheet.handle(), {32, 40, 384, 45}, SetupText::MusicHelp, {true, win::Alignment::Left}),
      DirectoryListBox1(sheet.handle(), {32, 136, 385, 145}),
      DriveComboBox1(sheet.handle(), {32, 112, 385, 21}, DirectoryListBox1) {
    DirectoryListBox1.setItemHeight(kFolderItemHeight);
    chkPlayMusic.onClick = [this] { chkPlayMusicClick(); };
    DriveComboBox1.onChange = [this] { DriveComboBox1Change(); };
    DirectoryListBox1.onChange = [this] { DirectoryListBox1Change(); };
    DirectoryListBox1.setAccessibleName(SetupText::MusicFolderName);
    DriveComboBox1.setAccessibleName(SetupText::MusicDriveName);
    win::setTabOrder({&DirectoryListBox1, &DriveComboBox1, &chkPlayMusic});
}

void MusicPage::fill() {
    chkPlayMusic.setEnabled(!settings_.fixed(SettingName::PlayMusic));
    const bool folderFixed = settings_.fixed(SettingName::MusicDir);
    DriveComboBox1.setEnabled(!folderFixed);
    DirectoryListBox1.setEnabled(!folderFixed);
    chkPlayMusic.setChecked(settings_.PlayMusic == 1);
    // A folder that is gone leaves the list where it is, and the record as it was.
    if (win::folderExists(settings_.MusicDir)) DirectoryListBox1.setDirectory(settings_.MusicDir);
}

void MusicPage::chkPlayMusicClick() { settings_.PlayMusic = chkPlayMusic.checked() ? 1 : 0; }

void MusicPage::DriveComboBox1Change() { folderChosen(); }

void MusicPage::DirectoryListBox1Change() { folderChosen(); }

void MusicPage::folderChosen() {
    // Showing a fixed folder keeps the policy's text, letter for letter.
    if (!settings_.fixed(SettingName::MusicDir)) settings_.MusicDir = DirectoryListBox1.directory();
}
