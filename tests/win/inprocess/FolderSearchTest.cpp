#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/WideFolder.h"
#include "toolkit/win32/FolderSearch.h"
#include "toolkit/win32/Handles.h"
#include "toolkit/win32/WideText.h"

namespace {

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

void createFile(const std::string& path, DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
    const win::UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                           attributes, nullptr));
    ASSERT_TRUE(file) << path;
}

// Songs of every kind of entry, and files that are no songs.
class FolderSearchTest : public testing::Test {
protected:
    bench::ScratchFolder folder{"foldersearch"};
    const std::string songs = folder.path() + "*.mid";

    FolderSearchTest() {
        createFile(folder.file("one.mid"));
        createFile(folder.file("two.MID"));
        createFile(folder.file("hidden.mid"), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
        createFile(folder.file("readme.txt"));
        createFile(folder.file("mid.wav"));
        CreateDirectoryA(folder.file("album.mid").c_str(), nullptr);
    }
    ~FolderSearchTest() override { RemoveDirectoryA(folder.file("album.mid").c_str()); }
};

TEST_F(FolderSearchTest, FindsEveryMatchingEntryWithoutItsFolder) {
    EXPECT_EQ(sorted(win::findFileNames(songs, 400)),
              (std::vector<std::string>{"album.mid", "hidden.mid", "one.mid", "two.MID"}));
}

TEST_F(FolderSearchTest, StopsAtTheLimitKeepingTheFileSystemsOrder) {
    const std::vector<std::string> all = win::findFileNames(songs, 400);
    ASSERT_EQ(all.size(), 4u);
    for (std::size_t limit = 0; limit <= all.size(); ++limit)
        EXPECT_EQ(win::findFileNames(songs, limit),
                  std::vector<std::string>(all.begin(), all.begin() + limit))
            << limit;
}

TEST(FolderSearch, NamesFolderAndSongsInEveryLetterInUtf8) {
    // "Музыка", and songs in Cyrillic and Chinese.
    const bench::WideFolder folder(win::wideFromAnsi(bench::tempFolder()) +
                                   L"qvbench-\u041c\u0443\u0437\u044b\u043a\u0430");
    const std::vector<std::wstring> songs = {L"\u0413\u0438\u043c\u043d.mid", L"\u97f3\u4e50.mid",
                                             L"plain.mid"};
    for (const std::wstring& song : songs) ASSERT_TRUE(folder.copyIn("saver/resources/SONG1.mid", song));
    std::vector<std::string> expected;
    for (const std::wstring& song : songs) expected.push_back(win::utf8FromWide(song));
    EXPECT_EQ(sorted(win::findFileNames(folder.utf8() + "*.mid", 400)), sorted(expected));
}

TEST_F(FolderSearchTest, FindsNothingWhereNothingMatches) {
    for (const std::string& path : {folder.path() + "*.jpg", folder.path() + "missing\\*.mid",
                                    std::string("Q:\\no drive\\*.mid")})
        EXPECT_TRUE(win::findFileNames(path, 400).empty()) << path;
}

}  // namespace
