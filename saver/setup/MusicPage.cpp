#include "saver/setup/MusicPage.h"

#include <windows.h>

#include "saver/setup/SetupTexts.h"

namespace {

constexpr int kFolderItemHeight = 16;

bool folderExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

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
    win::setTabOrder({&DirectoryListBox1, &DriveComboBox1, &chkPlayMusic});
}

void MusicPage::fill() {
    chkPlayMusic.setChecked(settings_.PlayMusic == 1);
    // A folder that is gone leaves the list where it is, and the record as it was.
    if (folderExists(settings_.MusicDir)) DirectoryListBox1.setDirectory(settings_.MusicDir);
}

void MusicPage::chkPlayMusicClick() { settings_.PlayMusic = chkPlayMusic.checked() ? 1 : 0; }

void MusicPage::DriveComboBox1Change() { settings_.MusicDir = DirectoryListBox1.directory(); }

void MusicPage::DirectoryListBox1Change() { settings_.MusicDir = DirectoryListBox1.directory(); }
