#include <gtest/gtest.h>

#include <windows.h>

#include "saver/settings/DebugHook.h"
#include "saver/settings/ResourceFile.h"
#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/TempFolder.h"

using namespace bench;

namespace {

const std::vector<unsigned char> kProbeBytes = {'B', 'M', '-', 'p', 'r', 'o', 'b', 'e',
                                                '-', 'b', 'y', 't', 'e', 's'};

TEST(ResourceFile, CopiesTheStoredBytesOverAReadOnlyLeftoverAndSaysSo) {
    ScratchFolder folder("resource");
    const std::string target = folder.file("probe.bmp");
    {
        HANDLE file = CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
    }
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    std::vector<std::string> traces;
    setDebugSink([&](const std::string& text) { traces.push_back(text); });
    extractResourceToFile("PROBE", target, "BMP");
    setDebugSink({});
    EXPECT_EQ(readFile(target), kProbeBytes);
    EXPECT_EQ(traces, std::vector<std::string>{"file exists " + target});
}

TEST(ResourceFile, WritesNothingForAMissingResourceOrAnotherType) {
    ScratchFolder folder("resource-none");
    extractResourceToFile("NOSUCH", folder.file("none.bmp"), "BMP");
    extractResourceToFile("PROBE", folder.file("text.txt"), "TXT");
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{});
}

TEST(ResourceFile, RaisesForAFileThatCannotBeWrittenOrAnOverlongName) {
    ScratchFolder folder("resource-refused");
    EXPECT_THROW(extractResourceToFile("PROBE", folder.path() + "missing\\probe.bmp", "BMP"),
                 ResourceFileError);
    // Held open without sharing by someone else: it can be neither deleted nor replaced.
    const std::string held = folder.file("held.bmp");
    HANDLE file = CreateFileA(held.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_THROW(extractResourceToFile("PROBE", held, "BMP"), ResourceFileError);
    CloseHandle(file);

    const std::string longName(256, 'N');
    EXPECT_THROW(extractResourceToFile(longName, folder.file("x.bmp"), "BMP"), ResourceFileError);
    EXPECT_THROW(extractResourceToFile("PROBE", folder.path() + std::string(256, 'p'), "BMP"),
                 ResourceFileError);
    EXPECT_THROW(extractResourceToFile("PROBE", folder.file("x.bmp"), std::string(256, 'T')),
                 ResourceFileError);
}

}  // namespace
