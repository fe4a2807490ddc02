#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "tests/win/support/HostWindow.h"
#include "tests/win/support/LinuxProcess.h"
#include "tests/win/support/SaverRun.h"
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
    return gfx::decodeBmp(
        readFile(sourceFile("saver/resources/MINI" + std::to_string(number) + ".bmp")));
}

using Clock = std::chrono::steady_clock;

// Whether the picture shows the thumbnail at its top-left corner, unscaled.
bool showsAtCorner(const gfx::Bitmap& shown, const gfx::Bitmap& thumbnail) {
    gfx::Bitmap corner(kThumbnailWidth, kThumbnailHeight);
    corner.copyFrom(shown, corner.bounds());
    return corner == thumbnail;
}

bool hostShows(const HostWindow& host, const gfx::Bitmap& thumbnail) {
    return showsAtCorner(captureWindow(host.handle()), thumbnail);
}

std::string handleText(HWND window) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(window));
}

Process startPreview(HWND host, const ScratchFolder& temp) {
    return Process::start(saverProgram(), {"/p", handleText(host)}, temp.asTemporaryFolder());
}

Process startPreview(const HostWindow& host, const ScratchFolder& temp) {
    return startPreview(host.handle(), temp);
}

long long millisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Once its application window exists the preview is past its start-up and
// soon waits for its host, if it does not end first.
bool pastStartUp(const Process& preview) {
    return waitUntil([&] {
        return !preview.running() || findWindowOf(preview.id(), kOwnerClass, false) != nullptr;
    });
}

constexpr double kIdleShare = 0.01;

// The share of one core the preview of this host uses over a few seconds,
// counted by Linux, once it has settled: on a slow machine the last of its
// start-up may fall into the first spans, so spans follow one another until
// one stays under the idle share or the patience runs out. Nothing if its
// process cannot be found there.
std::optional<double> settledCpuShare(HWND host) {
    constexpr std::chrono::milliseconds kSpan(3000);
    std::optional<LinuxProcess> counted;
    if (!waitUntil([&] {
            counted = LinuxProcess::find({saverProgram(), "/p", handleText(host)});
            return counted.has_value();
        }))
        return std::nullopt;
    double share = 1;
    waitUntil([&] {
        const double before = counted->cpuSeconds();
        const Clock::time_point start = Clock::now();
        waitUntil([&] { return Clock::now() - start >= kSpan; }, kSpan * 2);
        share = (counted->cpuSeconds() - before) * 1000.0 /
                static_cast<double>(millisecondsSince(start));
        return share < kIdleShare;
    });
    return share;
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

TEST(Preview, WaitsIdleForAHostThatShowsLaterAndEndsWhenItIsDestroyed) {
    ScratchFolder temp("preview-later");
    HostWindow host(kThumbnailWidth, kThumbnailHeight, false);
    Process preview = startPreview(host, temp);
    ASSERT_TRUE(pastStartUp(preview));
    const std::optional<double> share = settledCpuShare(host.handle());
    ASSERT_TRUE(share) << "no Linux process of the preview";
    RecordProperty("waitingCpuPercent", std::to_string(*share * 100.0));
    EXPECT_LT(*share, kIdleShare) << "of one core while the host is hidden";
    EXPECT_TRUE(preview.running());
    const Clock::time_point shown = Clock::now();
    host.show();
    ASSERT_TRUE(waitUntil([&] { return hostShows(host, committedThumbnail(1)); }));
    RecordProperty("drawnMillisecondsAfterShowing", std::to_string(millisecondsSince(shown)));
    host.destroy();
    EXPECT_TRUE(preview.waitForExit());
}

TEST(Preview, AHostDestroyedBeforeItShowsEndsThePreview) {
    ScratchFolder temp("preview-never");
    HostWindow host(kThumbnailWidth, kThumbnailHeight, false);
    Process preview = startPreview(host, temp);
    ASSERT_TRUE(pastStartUp(preview));
    host.destroy();
    const Clock::time_point destroyed = Clock::now();
    EXPECT_TRUE(preview.waitForExit());
    RecordProperty("endMilliseconds", std::to_string(millisecondsSince(destroyed)));
    EXPECT_EQ(filesIn(temp.path()), std::vector<std::string>{});
}

TEST(Preview, GivenTheDesktopItEndsAtOnceWithoutDrawingAndASaverStartedAfterItShows) {
    ScratchFolder temp("preview-desktop");
    const Clock::time_point start = Clock::now();
    Process preview = startPreview(GetDesktopWindow(), temp);
    ASSERT_TRUE(preview.waitForExit(stretched(std::chrono::milliseconds(5000))));
    RecordProperty("endMilliseconds", std::to_string(millisecondsSince(start)));
    EXPECT_FALSE(showsAtCorner(captureScreen(), committedThumbnail(1)));
    EXPECT_EQ(filesIn(temp.path()), std::vector<std::string>{});

    SaverRun saver("preview-desktop-saver", {});
    ASSERT_NE(saver.window(), nullptr) << "the saver never showed";
    PostMessageA(saver.window(), WM_KEYDOWN, 'X', 0);
    EXPECT_TRUE(saver.ended());
}

TEST(Preview, AHandleOfNoWindowEndsAtOnceAndFreesTheSemaphore) {
    ScratchFolder temp("preview-none");
    HostWindow gone(10, 10, false);
    const auto handle = reinterpret_cast<std::uintptr_t>(gone.handle());
    gone.destroy();
    Process preview =
        Process::start(saverProgram(), {"/p", std::to_string(handle)}, temp.asTemporaryFolder());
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
