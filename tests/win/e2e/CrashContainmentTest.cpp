// The saver meets a failure nobody planned for: test builds whose photograph
// decoder throws something that is no std::exception, or writes through a
// wild pointer, in a tick of the slideshow timer after the first picture, or
// (a fault) in the first activation itself, inside a message the system
// sends; a setup dialog whose monitor drawing faults on its timer once the
// dialog's pictures exist; a preview that faults once its thumbnail's file
// exists. Each time the program must end by itself, silently, leaving no
// window, no temporary file and no hidden cursor behind.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/win/support/CrashSigns.h"
#include "tests/win/support/HostWindow.h"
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

TEST_F(CrashContainment, TheProgramEndsCleanlyAfterAnErrorOrAFault) {
    struct Case {
        const char* program;
        const char* mode;
        const char* what;
    };
    const Case cases[] = {
        {"qv_throws_in_tick.scr", "/s", "an exception out of a timer tick"},
        {"qv_faults_in_tick.scr", "/s", "an access violation in a timer tick"},
        {"qv_faults_in_activation.scr", "/s", "an access violation in the first activation"},
        {"qv_faults_in_setup_timer.scr", "/c", "an access violation on the setup dialog's timer"},
        {"qv_faults_in_preview.scr", "/p", "an access violation while the preview copies"},
    };
    // The preview's host, as the Display control panel's monitor.
    const HostWindow host(200, 150, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder temp("crash");
        std::vector<std::string> arguments{c.mode};
        if (std::string(c.mode) == "/p")
            arguments.push_back(std::to_string(reinterpret_cast<std::uintptr_t>(host.handle())));
        Process program =
            Process::start(saverProgram(c.program), arguments, temp.asTemporaryFolder());

        const auto exitCode = program.waitForExit();
        ASSERT_TRUE(exitCode) << "the program still runs";
        EXPECT_EQ(*exitCode, win::crash::kExitCode);
        EXPECT_EQ(filesIn(temp.path()), std::vector<std::string>{});
        EXPECT_TRUE(cursorShows());
        EXPECT_FALSE(aDialogShows());
        EXPECT_FALSE(aCrashReporterRuns());
    }
}

}  // namespace
