// A log-off, a restart for updates, a shut-down, or Task Manager closing the
// program through its hidden application window: the saver, the setup
// dialog and the preview each clean up as at a normal close, and none of
// them keeps the session from ending.
#include <gtest/gtest.h>

#include <functional>

#include "tests/win/support/HostWindow.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/WindowProbe.h"
#include "toolkit/graphics/BmpFile.h"

using namespace bench;

namespace {

constexpr std::size_t kSaverCopies = 25;
constexpr std::size_t kDialogPictures = 4;

// As Windows ends a session: every top-level window of the program is asked
// whether the session may end, then told that it ends, each message sent
// and answered in turn; once the last has returned the process is ended.
// True when every window agreed.
bool endSessionAsWindowsDoes(const Process& program) {
    const std::vector<WindowInfo> windows = topLevelWindowsOf(program.id());
    bool agreed = !windows.empty();
    for (const WindowInfo& window : windows) {
        DWORD_PTR answer = FALSE;
        SendMessageTimeoutA(window.handle, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
                            SMTO_ABORTIFHUNG, 5000, &answer);
        agreed = agreed && answer;
    }
    for (const WindowInfo& window : topLevelWindowsOf(program.id())) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(window.handle, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG,
                            5000, &ignored);
    }
    TerminateProcess(program.handle(), 0);
    return agreed;
}

// Wine's own end of the session, for every program of the desktop.
void endSessionWithWineboot() {
    Process wineboot = Process::start("C:\\windows\\system32\\wineboot.exe", {"--end-session"});
    ASSERT_TRUE(wineboot.waitForExit());
}

// What Task Manager's End task does to a program without a visible window
// of its own: WM_CLOSE to its application window.
void closeApplicationWindow(const Process& program) {
    const HWND owner = findWindowOf(program.id(), kOwnerClass, false);
    ASSERT_NE(owner, nullptr);
    PostMessageA(owner, WM_CLOSE, 0, 0);
}

gfx::Bitmap committedThumbnail(int number) {
    return gfx::decodeBmp(
        readFile(sourceFile("saver/resources/MINI" + std::to_string(number) + ".bmp")));
}

bool hostShowsThumbnail(const HostWindow& host) {
    const gfx::Bitmap thumbnail = committedThumbnail(1);
    const gfx::Bitmap shown = captureWindow(host.handle());
    gfx::Bitmap corner(thumbnail.width(), thumbnail.height());
    corner.copyFrom(shown, corner.bounds());
    return corner == thumbnail;
}

enum class Ending { AsWindowsDoes, Wineboot, ApplicationWindowClosed };

const char* nameOf(Ending ending) {
    switch (ending) {
        case Ending::AsWindowsDoes: return "end-of-session messages";
        case Ending::Wineboot: return "wineboot --end-session";
        case Ending::ApplicationWindowClosed: return "WM_CLOSE to the application window";
    }
    return "";
}

constexpr Ending kEndings[] = {Ending::AsWindowsDoes, Ending::Wineboot,
                               Ending::ApplicationWindowClosed};

class SessionEnd : public ::testing::Test {
protected:
    void TearDown() override { productKey().deleteKey(); }

    // Ends the program one way and checks that it went, and took its files.
    void end(Process& program, Ending ending, const ScratchFolder& temp) {
        switch (ending) {
            case Ending::AsWindowsDoes:
                EXPECT_TRUE(endSessionAsWindowsDoes(program)) << "it kept the session from ending";
                break;
            case Ending::Wineboot: endSessionWithWineboot(); break;
            case Ending::ApplicationWindowClosed: closeApplicationWindow(program); break;
        }
        EXPECT_TRUE(program.waitForExit());
        EXPECT_EQ(filesIn(temp.path()), std::vector<std::string>{});
    }
};

TEST_F(SessionEnd, TheSaverRemovesItsMediaCopies) {
    for (const Ending ending : kEndings) {
        SCOPED_TRACE(nameOf(ending));
        ScratchFolder temp("session-saver");
        Process saver = Process::start(saverProgram(), {"/s"}, temp.asTemporaryFolder());
        ASSERT_NE(waitForSaverInFront(saver), nullptr);
        ASSERT_TRUE(waitUntil([&] { return filesIn(temp.path()).size() == kSaverCopies; }));
        end(saver, ending, temp);
    }
}

TEST_F(SessionEnd, TheSetupDialogRemovesItsPictures) {
    for (const Ending ending : kEndings) {
        SCOPED_TRACE(nameOf(ending));
        ScratchFolder temp("session-setup");
        Process setup = Process::start(saverProgram(), {"/c"}, temp.asTemporaryFolder());
        ASSERT_NE(waitForWindowOf(setup.id(), kSetupClass), nullptr);
        ASSERT_TRUE(waitUntil([&] { return filesIn(temp.path()).size() == kDialogPictures; }));
        end(setup, ending, temp);
    }
}

TEST_F(SessionEnd, TheSetupDialogsTestRunRemovesTheSaversCopiesAndTheDialogsPictures) {
    for (const Ending ending : {Ending::AsWindowsDoes, Ending::ApplicationWindowClosed}) {
        SCOPED_TRACE(nameOf(ending));
        ScratchFolder temp("session-test-run");
        Process setup = Process::start(saverProgram(), {"/c"}, temp.asTemporaryFolder());
        const HWND dialog = waitForWindowOf(setup.id(), kSetupClass);
        ASSERT_NE(dialog, nullptr);
        const HWND testButton = findDescendant(dialog, "Button", "&Test");
        ASSERT_NE(testButton, nullptr);
        WaitForInputIdle(setup.handle(), static_cast<DWORD>(kPatience.count()));
        PostMessageA(testButton, BM_CLICK, 0, 0);
        ASSERT_NE(waitForWindowOf(setup.id(), kSaverClass), nullptr);
        ASSERT_TRUE(waitUntil(
            [&] { return filesIn(temp.path()).size() == kSaverCopies + kDialogPictures; }));
        end(setup, ending, temp);
    }
}

TEST_F(SessionEnd, ThePreviewEndsWithoutLeavingItsThumbnail) {
    // wineboot would end this test program too: it holds the host window.
    for (const Ending ending : {Ending::AsWindowsDoes, Ending::ApplicationWindowClosed}) {
        SCOPED_TRACE(nameOf(ending));
        ScratchFolder temp("session-preview");
        HostWindow host(200, 150, true);
        const auto handle = reinterpret_cast<std::uintptr_t>(host.handle());
        Process preview = Process::start(saverProgram(), {"/p", std::to_string(handle)},
                                         temp.asTemporaryFolder());
        ASSERT_TRUE(waitUntil([&] { return hostShowsThumbnail(host); }));
        end(preview, ending, temp);
    }
}

TEST_F(SessionEnd, APreviewWaitingForItsHiddenHostEnds) {
    for (const Ending ending : {Ending::AsWindowsDoes, Ending::ApplicationWindowClosed}) {
        SCOPED_TRACE(nameOf(ending));
        ScratchFolder temp("session-preview-waiting");
        HostWindow host(200, 150, false);
        const auto handle = reinterpret_cast<std::uintptr_t>(host.handle());
        Process preview = Process::start(saverProgram(), {"/p", std::to_string(handle)},
                                         temp.asTemporaryFolder());
        ASSERT_TRUE(
            waitUntil([&] { return findWindowOf(preview.id(), kOwnerClass, false) != nullptr; }));
        end(preview, ending, temp);
    }
}

}  // namespace
