// setsaver run as a user runs it: the SYSTEM.INI entry, the session's
// time-out and active state, and what it does without a usable path.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/win/support/ErrorBox.h"
#include "tests/win/support/Process.h"
#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/ScreensaverState.h"
#include "tests/win/support/TempFolder.h"

using namespace bench;

namespace {

constexpr char kSaverName[] = "Ostrelle QV Saver.scr";

std::string longPathOf(const std::string& path) {
    char buffer[MAX_PATH] = {};
    const DWORD length = GetLongPathNameA(path.c_str(), buffer, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(buffer, length) : std::string();
}

bool samePath(const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

class SetSaver : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(saverFile_) << "a screensaver";
        ASSERT_TRUE(fileExists(saverFile_));
    }

    // Runs setsaver to its end and returns its exit code.
    static DWORD run(const std::vector<std::string>& arguments,
                     const std::string& workingFolder = {}) {
        Process setsaver =
            Process::start(programFolder() + "setsaver.exe", arguments, {}, workingFolder);
        const auto code = setsaver.waitForExit();
        EXPECT_TRUE(code) << "setsaver still runs";
        return code.value_or(STILL_ACTIVE);
    }

    ScreensaverStateKeeper keeper_;
    ScratchFolder scratch_{"setsaver"};
    const std::string saverFile_ = scratch_.file(kSaverName);
};

TEST_F(SetSaver, WritesAPathWithBlanksInItsShortFormAndIgnoresFurtherArguments) {
    writeScreensaverState({"", 600, true});
    EXPECT_EQ(run({saverFile_, "/s"}), 0u);

    const std::string entry = readScreensaverState().entry;
    EXPECT_EQ(entry.find(' '), std::string::npos) << entry;
    EXPECT_TRUE(samePath(longPathOf(entry), longPathOf(saverFile_))) << entry;
}

TEST_F(SetSaver, WritesARelativePathInItsRelativeShortForm) {
    EXPECT_EQ(run({kSaverName}, scratch_.path()), 0u);

    const std::string entry = readScreensaverState().entry;
    EXPECT_EQ(entry.find_first_of(" \\:"), std::string::npos) << entry;
    EXPECT_TRUE(samePath(longPathOf(scratch_.file(entry)), longPathOf(saverFile_))) << entry;
}

TEST_F(SetSaver, SetsATimeOutOfFiveSecondsOnlyWhereThereWasNoneAndSwitchesTheSaverOn) {
    const struct { UINT before, after; } cases[] = {{600, 600}, {0, 5}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("time-out before: " + std::to_string(c.before));
        writeScreensaverState({"OTHER.SCR", c.before, false});
        EXPECT_EQ(run({saverFile_}), 0u);

        const ScreensaverState after = readScreensaverState();
        EXPECT_EQ(after.timeoutSeconds, c.after);
        EXPECT_TRUE(after.active);
        EXPECT_TRUE(samePath(longPathOf(after.entry), longPathOf(saverFile_))) << after.entry;
    }
}

TEST_F(SetSaver, WithoutAUsablePathSaysWhatItExpectsAndChangesNothing) {
    const std::string missing = scratch_.file("missing.scr");
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::string message;
        DWORD exitCode;
    } cases[] = {
        {"no argument", {}, "Give the screensaver file to make active", 1},
        {"an empty argument", {""}, "Give the screensaver file to make active", 1},
        {"a missing file", {missing}, "Cannot find the screensaver file\n\n    " + missing, 2},
    };
    const ScreensaverState before{"KEEP.SCR", 0, false};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeScreensaverState(before);
        Process setsaver = Process::start(programFolder() + "setsaver.exe", c.arguments);

        const SeenBox box = answerMessageBoxOf(setsaver.id());
        ASSERT_NE(box.window.handle, nullptr) << "no message box";
        EXPECT_EQ(box.window.text, "SetSaver");
        ASSERT_EQ(box.texts.size(), 1u);
        EXPECT_EQ(box.texts[0].rfind(c.message, 0), 0u) << box.texts[0];
        EXPECT_NE(box.texts[0].find("Nothing was changed."), std::string::npos) << box.texts[0];
        EXPECT_EQ(setsaver.waitForExit(), c.exitCode);
        EXPECT_EQ(readScreensaverState(), before);
    }
}

}  // namespace
