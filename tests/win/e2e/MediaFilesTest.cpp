#include <gtest/gtest.h>

#include <windows.h>

#include "tests/win/support/Input.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/WindowProbe.h"

using namespace bench;

namespace {

struct Copy {
    std::string temporaryName;
    std::string committedFile;
};

// Every temporary copy of the saver, with the committed medium it copies.
std::vector<Copy> saverCopies() {
    std::vector<Copy> copies;
    for (int n = 1; n <= 20; ++n)
        copies.push_back({"l3jvbfr9a" + std::to_string(n) + ".jpg",
                          "saver/resources/IMAGE" + std::to_string(n) + ".jpg"});
    copies.push_back({"flags.bmp", "saver/resources/FLAGS.bmp"});
    for (int n = 1; n <= 4; ++n)
        copies.push_back({"b39fjxdaa" + std::to_string(n) + ".mid",
                          "saver/resources/SONG" + std::to_string(n) + ".mid"});
    return copies;
}

Process startSaverIn(const ScratchFolder& temp) {
    return Process::start(saverProgram(), {"/s"}, temp.asTemporaryFolder());
}

class MediaFiles : public ::testing::Test {
protected:
    void TearDown() override { productKey().deleteKey(); }
};

TEST_F(MediaFiles, SaverCopiesEveryStoredMediumAndRemovesTheCopiesWhenItEnds) {
    ScratchFolder temp("media");
    Process saver = startSaverIn(temp);
    ASSERT_NE(waitForSaverInFront(saver), nullptr);
    const std::vector<Copy> copies = saverCopies();
    for (const Copy& copy : copies)
        ASSERT_TRUE(waitUntil([&] { return fileWritten(temp.file(copy.temporaryName)); }))
            << copy.temporaryName;
    for (const Copy& copy : copies)
        EXPECT_TRUE(readFile(temp.file(copy.temporaryName)) == readFile(sourceFile(copy.committedFile)))
            << copy.temporaryName << " differs from " << copy.committedFile;

    pressKey(VK_ESCAPE);
    ASSERT_TRUE(saver.waitForExit());
    EXPECT_EQ(filesIn(temp.path()), std::vector<std::string>{});
}

TEST_F(MediaFiles, AReadOnlyLeftoverIsReplaced) {
    ScratchFolder temp("leftover");
    const std::string leftover = temp.file("flags.bmp");
    {
        HANDLE file = CreateFileA(leftover.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, "stale", 5, &written, nullptr);
        CloseHandle(file);
    }
    SetFileAttributesA(leftover.c_str(), FILE_ATTRIBUTE_READONLY);

    Process saver = startSaverIn(temp);
    ASSERT_NE(waitForSaverInFront(saver), nullptr);
    ASSERT_TRUE(waitUntil([&] { return fileWritten(temp.file("b39fjxdaa4.mid")); }));
    EXPECT_TRUE(readFile(leftover) == readFile(sourceFile("saver/resources/FLAGS.bmp")));
    EXPECT_FALSE(GetFileAttributesA(leftover.c_str()) & FILE_ATTRIBUTE_READONLY);
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(saver.waitForExit());
}

TEST_F(MediaFiles, AnUnusableTemporaryFolderEndsTheSaverSilently) {
    ScratchFolder parent("missing");
    const std::string missing = parent.path() + "not-there\\";
    Process saver = Process::start(saverProgram(), {"/s"}, {{"TMP", missing}, {"TEMP", missing}});
    const auto code = saver.waitForExit();
    ASSERT_TRUE(code);
    EXPECT_EQ(findWindowOf(saver.id(), kMessageBoxClass, false), nullptr);
    EXPECT_EQ(filesIn(parent.path()), std::vector<std::string>{});
}

}  // namespace
