#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/ScratchFolder.h"
#include "toolkit/win32/WideText.h"
#include "toolkit/win32/controls/DirectoryListBox.h"
#include "toolkit/win32/controls/DriveComboBox.h"
#include "toolkit/win32/controls/FolderPaths.h"

namespace {

std::string withoutBackslash(std::string path) {
    if (path.size() > 3 && path.back() == '\\') path.pop_back();
    return path;
}

std::string longPathOf(const std::string& path) {
    char buffer[MAX_PATH] = {};
    GetLongPathNameA(path.c_str(), buffer, MAX_PATH);
    return buffer;
}

// The path's levels as the list shows them: "C:\", then each name.
std::vector<std::string> levelsOf(const std::string& path) {
    std::vector<std::string> levels = {path.substr(0, 3)};
    std::size_t start = 3;
    while (start < path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) levels.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return levels;
}

// A music folder with subfolders in no order, one hidden.
class MusicFolders : public testing::Test {
protected:
    bench::ScratchFolder scratch{"folders"};
    std::string root = withoutBackslash(longPathOf(scratch.path()));
    bench::ControlHost host;
    win::DirectoryListBox list{host.handle(), {32, 136, 385, 145}};
    std::vector<std::string> changes;

    MusicFolders() {
        for (const char* name : {"beta", "Alpha", "gamma", "Hidden", "delta"})
            CreateDirectoryA((scratch.path() + name).c_str(), nullptr);
        SetFileAttributesA((scratch.path() + "Hidden").c_str(), FILE_ATTRIBUTE_HIDDEN);
        CreateDirectoryA((scratch.path() + "beta\\inner").c_str(), nullptr);
        CloseHandle(CreateFileA((scratch.path() + "song.mid").c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, 0, nullptr));
        list.setItemHeight(16);
        list.onChange = [this] { changes.push_back(list.directory()); };
    }

    std::vector<std::string> items() const {
        std::vector<std::string> shown;
        for (int i = 0; i < list.count(); ++i) shown.push_back(list.item(i));
        return shown;
    }

    POINT itemCentre(int index) const {
        RECT r = {};
        SendMessageA(list.handle(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
        return {r.left + 40, (r.top + r.bottom) / 2};
    }
};

TEST_F(MusicFolders, StartsAtTheProcesssCurrentFolder) {
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    EXPECT_EQ(lstrcmpiA(list.directory().c_str(), withoutBackslash(current).c_str()), 0);
}

TEST_F(MusicFolders, ShowsThePathFromTheRootThenTheVisibleSubfoldersSorted) {
    list.setDirectory(scratch.path());
    EXPECT_EQ(list.directory(), root);
    std::vector<std::string> expected = levelsOf(root);
    const int current = static_cast<int>(expected.size()) - 1;
    for (const char* name : {"Alpha", "beta", "delta", "gamma"}) expected.push_back(name);
    EXPECT_EQ(items(), expected);
    EXPECT_EQ(list.selectedIndex(), current);
    EXPECT_EQ(list.itemHeight(), 16);
    EXPECT_EQ(changes, std::vector<std::string>{root});
}

TEST_F(MusicFolders, TheCurrentFolderAgainChangesNothingUnlessWrittenOtherwise) {
    list.setDirectory(scratch.path());
    list.setDirectory(root);
    EXPECT_EQ(changes, std::vector<std::string>{root});
    // As the settings store keeps a folder: with a final backslash.
    list.setDirectory(root + "\\");
    EXPECT_EQ(changes, (std::vector<std::string>{root, root}));
    EXPECT_EQ(list.directory(), root);
}

TEST_F(MusicFolders, AMissingFolderThrowsAndChangesNothing) {
    list.setDirectory(root);
    const std::vector<std::string> before = items();
    for (const std::string& missing :
         {scratch.path() + "nowhere", scratch.path() + "song.mid", std::string("Q:\\no drive")}) {
        EXPECT_THROW(list.setDirectory(missing), std::runtime_error) << missing;
        EXPECT_EQ(list.directory(), root);
    }
    EXPECT_EQ(items(), before);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(MusicFolders, ADrivesRootKeepsItsBackslash) {
    list.setDirectory("c:\\");
    EXPECT_EQ(list.directory(), "C:\\");
    EXPECT_EQ(list.item(0), "C:\\");
    list.setDirectory("C:\\windows\\");
    EXPECT_EQ(list.directory(), "C:\\windows");
    EXPECT_EQ(changes, (std::vector<std::string>{"C:\\", "C:\\windows"}));
}

TEST_F(MusicFolders, ADoubleClickOpensASubfolder) {
    list.setDirectory(root);
    const int beta = static_cast<int>(levelsOf(root).size()) + 1;
    ASSERT_EQ(list.item(beta), "beta");
    bench::doubleClickAt(list.handle(), itemCentre(beta));
    ASSERT_TRUE(bench::pumpUntil([&] { return changes.size() == 2; }));
    EXPECT_EQ(list.directory(), root + "\\beta");
    EXPECT_EQ(list.item(list.count() - 1), "inner");
}

TEST_F(MusicFolders, ADoubleClickOnALevelAboveGoesUpToIt) {
    list.setDirectory(scratch.path() + "beta\\inner");
    const int scratchLevel = static_cast<int>(levelsOf(root).size()) - 1;
    bench::doubleClickAt(list.handle(), itemCentre(scratchLevel));
    ASSERT_TRUE(bench::pumpUntil([&] { return changes.size() == 2; }));
    EXPECT_EQ(list.directory(), root);
}

TEST_F(MusicFolders, EnterOpensTheSelectedFolder) {
    list.setDirectory(root);
    list.setFocus();
    bench::pressKey(VK_END);  // the last subfolder: gamma
    bench::pressKey(VK_RETURN);
    ASSERT_TRUE(bench::pumpUntil([&] { return changes.size() == 2; }));
    EXPECT_EQ(list.directory(), root + "\\gamma");
}

std::wstring listItemText(HWND list, int index) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, index, 0)), L'\0');
    SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return text;
}

TEST(FolderListInEveryLetter, ShowsOpensAndGivesAFolderTheCodePageCannotSpell) {
    // "Музыка" with "Альбом" in it.
    const std::wstring music = L"\u041c\u0443\u0437\u044b\u043a\u0430";
    const std::wstring album = L"\u0410\u043b\u044c\u0431\u043e\u043c";
    bench::ScratchFolder scratch{"folders-cyrillic"};
    const std::wstring scratchPath = win::wideFromAnsi(scratch.path());
    ASSERT_TRUE(CreateDirectoryW((scratchPath + music).c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((scratchPath + music + L"\\" + album).c_str(), nullptr));
    bench::ControlHost host;
    win::DirectoryListBox list{host.handle(), {32, 136, 385, 145}};
    win::DriveComboBox drives{host.handle(), {32, 112, 385, 21}, list};
    std::vector<std::string> changes;
    list.onChange = [&] { changes.push_back(list.directory()); };
    const std::string root = withoutBackslash(longPathOf(scratch.path()));
    list.setDirectory(root);

    const int index = list.count() - 1;
    ASSERT_EQ(list.item(index), win::utf8FromWide(music));
    // The list holds the letters themselves, for its search by letter and
    // for a screen reader.
    EXPECT_EQ(listItemText(list.handle(), index), music);

    RECT r = {};
    SendMessageA(list.handle(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    bench::doubleClickAt(list.handle(), {r.left + 40, (r.top + r.bottom) / 2});
    ASSERT_TRUE(bench::pumpUntil([&] { return changes.size() == 2; }));
    const std::string opened = root + "\\" + win::utf8FromWide(music);
    EXPECT_EQ(list.directory(), opened);
    EXPECT_EQ(list.item(list.count() - 1), win::utf8FromWide(album));
    EXPECT_EQ(listItemText(list.handle(), list.selectedIndex()), music);
    EXPECT_EQ(drives.drive(), 'C');

    // Given back as the settings keep it, in other letter case, it is the same folder.
    list.setDirectory(win::utf8FromWide(scratchPath + L"\u041c\u0423\u0417\u042b\u041a\u0410\\"));
    EXPECT_EQ(list.directory(), opened);
    EXPECT_TRUE(win::folderExists(opened));
}

class DrivePair : public MusicFolders {
protected:
    win::DriveComboBox drives{host.handle(), {32, 112, 385, 21}, list};
    std::vector<std::string> driveChanges;

    DrivePair() {
        drives.onChange = [this] { driveChanges.push_back(list.directory()); };
    }

    int indexOf(char drive) const {
        for (int i = 0; i < drives.count(); ++i)
            if (std::toupper(drives.item(i)[0]) == drive) return i;
        return -1;
    }
};

TEST_F(DrivePair, ListsEveryDriveByItsLowerCaseLetter) {
    const DWORD present = GetLogicalDrives();
    int count = 0;
    for (int i = 0; i < 26; ++i) count += (present >> i) & 1;
    EXPECT_EQ(drives.count(), count);
    ASSERT_GE(indexOf('C'), 0);
    EXPECT_EQ(drives.item(indexOf('C')).substr(0, 2), "c:");
    EXPECT_EQ(drives.drive(), list.drive());
    RECT box = {};
    GetWindowRect(drives.handle(), &box);
    EXPECT_EQ(box.bottom - box.top, 21);
}

TEST_F(DrivePair, ChoosingADriveMovesTheListThenRunsOnChange) {
    list.setDirectory(root);
    ASSERT_GE(indexOf('Z'), 0) << "the bench has Wine's drive for the Unix root";
    drives.setFocus();
    bench::pressKey(VK_END);  // the last drive: Z
    ASSERT_TRUE(bench::pumpUntil([&] { return !driveChanges.empty(); }));
    EXPECT_EQ(drives.drive(), 'Z');
    EXPECT_EQ(list.drive(), 'Z');
    EXPECT_EQ(driveChanges, std::vector<std::string>{list.directory()});
    // Back on C, the list stands where it stood there.
    drives.setDrive('c');
    EXPECT_EQ(list.directory(), root);
    EXPECT_EQ(driveChanges.back(), root);
    drives.setDrive('C');  // chosen already
    EXPECT_EQ(driveChanges.size(), 2u);
}

TEST_F(DrivePair, FollowsTheListToAnotherDriveWithoutOnChange) {
    list.setDirectory("Z:\\");
    EXPECT_EQ(drives.drive(), 'Z');
    list.setDirectory(root);
    EXPECT_EQ(drives.drive(), 'C');
    EXPECT_TRUE(driveChanges.empty());
}

TEST_F(DrivePair, ADriveThatCannotBeReadLeavesBothWhereTheyWere) {
    list.setDirectory(root);
    char missing = 0;
    for (char d = 'Y'; d > 'C' && !missing; --d)
        if (!(GetLogicalDrives() & (1u << (d - 'A')))) missing = d;
    ASSERT_NE(missing, 0);
    EXPECT_THROW(drives.setDrive(missing), std::runtime_error);
    EXPECT_EQ(list.directory(), root);
    EXPECT_EQ(drives.drive(), 'C');
    EXPECT_TRUE(driveChanges.empty());
}

}  // namespace
