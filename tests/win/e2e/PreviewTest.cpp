#include <gtest/gtest.h>

#include "tests/win/support/HostWindow.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/WindowProbe.h"
#include "toolkit/graphics/BmpFile.h"

using namespace bench;

namespace {

constexpr int kThumbnailWidth = 153;
constexpr int kThumbnailHeight = 115;

gfx::Bitmap committedThumbnail(int number) {
    return gfx::decodeBmp(readFile(sourceFile("saver/resources/MINI" + std::to_string(number) + ".bmp")));
}

// Whether the host shows the thumbnail at its top-left corner, unscaled.
bool hostShows(const HostWindow& host, const gfx::Bitmap& thumbnail) {
    const gfx::Bitmap shown = captureWindow(host.handle());
    gfx::Bitmap corner(kThumbnailWidth, kThumbnailHeight);
    corner.copyFrom(shown, corner.bounds());
    return corner == thumbnail;
}

Process startPreview(const HostWindow& host, const ScratchFolder& temp) {
    const auto handle = reinterpret_cast<std::uintptr_t>(host.handle());
    return Process::start(saverProgram(), {"/p", std::to_string(handle)}, temp.asTemporaryFolder());
}

TEST(Preview, CyclesTheThumbnailsInTheHostUntilItHides) {
    ScratchFolder temp("preview");
    HostWindow host(200, 150, true);
    Process preview = startPreview(host, temp);
    ASSERT_TRUE(waitUntil([&] { return hostShows(host, committedThumbnail(1)); }));
    ASSERT_TRUE(waitUntil([&] { return hostShows(host, committedThumbnail(2)); }));

    // The preview holds the single-instance semaphore meanwhile.
    Process saver = startSaver({"/s"});
    EXPECT_TRUE(saver.waitForExit());
    EXPECT_EQ(findWindowOf(saver.id(), kSaverClass, false), nullptr);

    host.hide();
    EXPECT_TRUE(preview.waitForExit());
    EXPECT_EQ(filesIn(temp.path()), std::vector<std::string>{});
}

TEST(Preview, WaitsForAHostThatShowsLaterAndEndsWhenItIsDestroyed) {
    ScratchFolder temp("preview-later");
    HostWindow host(kThumbnailWidth, kThumbnailHeight, false);
    Process preview = startPreview(host, temp);
    EXPECT_FALSE(preview.waitForExit(std::chrono::milliseconds(1500)));
    host.show();
    ASSERT_TRUE(waitUntil([&] { return hostShows(host, committedThumbnail(1)); }));
    host.destroy();
    EXPECT_TRUE(preview.waitForExit());
}

TEST(Preview, AHandleOfNoWindowEndsAtOnceAndFreesTheSemaphore) {
    ScratchFolder temp("preview-none");
    HostWindow gone(10, 10, false);
    const auto handle = reinterpret_cast<std::uintptr_t>(gone.handle());
    gone.destroy();
    Process preview = Process::start(saverProgram(), {"/p", std::to_string(handle)}, temp.asTemporaryFolder());
    EXPECT_TRUE(preview.waitForExit());
    Process setup = startSaver({"/c"});
    HWND dialog = waitForWindowOf(setup.id(), kSetupClass);
    ASSERT_NE(dialog, nullptr);
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(setup.waitForExit());
    productKey().deleteKey();
}

TEST(Preview, WithAnUnusableTemporaryFolderItsErrorReportGoesWithItsHostAndTheProcessEnds) {
    ScratchFolder parent("preview-unusable");
    const std::string missing = parent.path() + "not-there\\";
    HostWindow host(kThumbnailWidth, kThumbnailHeight, true);
    const auto handle = reinterpret_cast<std::uintptr_t>(host.handle());
    Process preview = Process::start(saverProgram(), {"/p", std::to_string(handle)},
                                     {{"TMP", missing}, {"TEMP", missing}});
    ASSERT_NE(waitForWindowOf(preview.id(), kMessageBoxClass), nullptr) << "no error report";
    host.destroy();
    EXPECT_TRUE(preview.waitForExit());
    EXPECT_EQ(filesIn(parent.path()), std::vector<std::string>{});
}

}  // namespace
