// The saver meets a failure nobody planned for: test builds whose photograph
// decoder throws something that is no std::exception, or writes through a
// wild pointer, in a tick of the slideshow timer after the first picture, or
// (a fault) in the first activation itself, inside a message the system
// sends. Each time the saver must end by itself, silently, leaving no
// window, no temporary file and no hidden cursor behind.

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/win/support/CrashSigns.h"
#include "tests/win/support/RegistryProbe.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/TempFolder.h"
#include "toolkit/win32/CrashContainment.h"

using namespace bench;

namespace {

bool cursorShows() {
    CURSORINFO info = {};
    info.cbSize = sizeof info;
    return GetCursorInfo(&info) && (info.flags & CURSOR_SHOWING);
}

class CrashContainment : public ::testing::Test {
protected:
    void SetUp() override {
        const RegistryProbe key = productKey();
        key.deleteKey();
        // The second picture comes a millisecond after the first transition.
        key.write("WaitBetweenFrames", StoredValue::dword(0));
        // An empty music folder: the stored songs play from the temporary folder.
        key.write("MusicDir", StoredValue::text(music_.path()));
    }
    void TearDown() override { productKey().deleteKey(); }

    ScratchFolder music_{"no-music"};
};

TEST_F(CrashContainment, TheSaverEndsCleanlyAfterAnErrorOrAFault) {
    struct Case {
        const char* program;
        const char* what;
    };
    const Case cases[] = {
        {"qv_throws_in_tick.scr", "an exception out of a timer tick"},
        {"qv_faults_in_tick.scr", "an access violation in a timer tick"},
        {"qv_faults_in_activation.scr", "an access violation in the first activation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder temp("crash");
        Process saver = Process::start(saverProgram(c.program), {"/s"}, temp.asTemporaryFolder());

        const auto exitCode = saver.waitForExit();
        ASSERT_TRUE(exitCode) << "the saver still runs";
        EXPECT_EQ(*exitCode, win::crash::kExitCode);
        EXPECT_EQ(filesIn(temp.path()), std::vector<std::string>{});
        EXPECT_TRUE(cursorShows());
        EXPECT_FALSE(aDialogShows());
    }
}

}  // namespace
