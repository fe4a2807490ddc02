#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/win/support/ScratchFolder.h"
#include "toolkit/win32/FolderSearch.h"
#include "toolkit/win32/Handles.h"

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

TEST_F(FolderSearchTest, FindsNothingWhereNothingMatches) {
    for (const std::string& path : {folder.path() + "*.jpg", folder.path() + "missing\\*.mid",
                                    std::string("Q:\\no drive\\*.mid")})
        EXPECT_TRUE(win::findFileNames(path, 400).empty()) << path;
}

}  // namespace
