#pragma once

#include "saver/settings/Settings.h"
#include "toolkit/win32/controls/CheckBox.h"
#include "toolkit/win32/controls/DirectoryListBox.h"
#include "toolkit/win32/controls/DriveComboBox.h"
#include "toolkit/win32/controls/Label.h"
#include "toolkit/win32/controls/TabSheet.h"

// The "Music" page: music on or off, and the folder of the user's own songs.
class MusicPage {
public:
    MusicPage(win::TabSheet& sheet, Settings& settings);

    void fill();

private:
    void chkPlayMusicClick();
    void DriveComboBox1Change();
    void DirectoryListBox1Change();
    void folderChosen();

    Settings& settings_;
    win::CheckBox chkPlayMusic;
    win::Label Label3;
    // The list comes first: the drive selector follows it.
    win::DirectoryListBox DirectoryListBox1;
    win::DriveComboBox DriveComboBox1;
};
