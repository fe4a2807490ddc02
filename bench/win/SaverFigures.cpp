// The saver as a user meets it, measured from outside under Wine on the
// screen it is given (run by hand, one screen size at a time, or all three
// with bench/win/saver-figures):
//
//   scripts/winebench run --screen 3840x2160 --
//       scripts/wine-exec build/windows64/bin/saver_figures.exe [SECONDS]
//
// - start-up: from starting qv.scr /s to its window, and to the first frame
//   of the first photograph (the centre of the screen lit by a horizontal
//   outward wipe, the one effect enabled), and from the window to that
//   frame, the best and the median of five;
// - CPU: the whole process's CPU time over SECONDS (60 by default) of
//   slideshow at the defaults (5 s pauses, every effect, the flag, music),
//   and over SECONDS of a pause alone (a 60 s pause, the flag waving);
// - memory: the peak private bytes of each run.
// Prints the figures; asserts nothing. The saver's settings are removed
// before and after, so the bench's prefix is left with the defaults.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/win/support/LinuxProcess.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/Wait.h"

using namespace bench;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kStartRuns = 5;
// Horizontal outward wipe: its band grows from the centre column.
const std::string kOnlyOutwardWipe = std::string(7, '0') + "1" + std::string(22, '0');

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double seconds(const FILETIME& t) {
    ULARGE_INTEGER value;
    value.LowPart = t.dwLowDateTime;
    value.HighPart = t.dwHighDateTime;
    return static_cast<double>(value.QuadPart) / 1e7;
}

// A running saver's CPU time and private bytes: under Wine from Linux, which
// sees all of them.
class SaverCounters {
public:
    explicit SaverCounters(const Process& saver)
        : process_(saver.handle()), linux_(LinuxProcess::find({saverProgram()})) {}

    const char* source() const { return linux_ ? "Linux /proc" : "Windows"; }

    // User and kernel time of the whole process so far.
    double cpuSeconds() const {
        if (linux_) return linux_->cpuSeconds();
        FILETIME created, exited, kernel, user;
        if (!GetProcessTimes(process_, &created, &exited, &kernel, &user)) return 0;
        return seconds(kernel) + seconds(user);
    }

    // Under Wine its resident anonymous memory, which holds every picture.
    double privateBytes() const {
        if (linux_) return linux_->residentAnonymousBytes();
        PROCESS_MEMORY_COUNTERS_EX counters = {};
        counters.cb = sizeof counters;
        if (!GetProcessMemoryInfo(process_, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                                  sizeof counters))
            return 0;
        return static_cast<double>(std::max(counters.PrivateUsage, counters.PeakPagefileUsage));
    }

private:
    HANDLE process_;
    std::optional<LinuxProcess> linux_;
};

// The way of scaling measured (StretchMode), or none stored.
int scaleMode = -1;

void writeSettings(const std::string& effects, int pause) {
    const RegistryProbe key = productKey();
    key.deleteKey();
    if (!effects.empty()) key.write("TransEffects", StoredValue::text(effects));
    if (pause > 0) key.write("WaitBetweenFrames", StoredValue::dword(static_cast<DWORD>(pause)));
    if (scaleMode >= 0) key.write("StretchMode", StoredValue::dword(static_cast<DWORD>(scaleMode)));
}

// Ends the saver as a key would, and waits for it.
void endSaver(const Process& saver, HWND window) {
    PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
    if (!saver.waitForExit()) std::printf("  (the saver did not end)\n");
}

bool isBlack(gfx::Pixel p) { return (p & 0x00FFFFFF) == 0; }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool measureStart() {
    writeSettings(kOnlyOutwardWipe, 0);
    const int cx = screenWidth() / 2;
    const int cy = screenHeight() / 2;
    std::vector<double> toWindow, toPicture;
    for (int run = 0; run < kStartRuns; ++run) {
        if (!waitUntil([&] { return isBlack(screenPixel(cx, cy)); })) {
            std::printf("the screen is not black before the start\n");
            return false;
        }
        const Clock::time_point start = Clock::now();
        Process saver = startSaver({"/s"});
        HWND window = nullptr;
        while (!window && millisecondsSince(start) < kPatience.count()) {
            window = FindWindowA(kSaverClass, nullptr);
            if (!window) Sleep(1);
        }
        if (!window) {
            std::printf("the saver's window never showed\n");
            return false;
        }
        toWindow.push_back(millisecondsSince(start));
        bool lit = false;
        while (!(lit = !isBlack(screenPixel(cx, cy))) &&
               millisecondsSince(start) < kPatience.count())
            Sleep(1);
        if (!lit) {
            std::printf("the first photograph never showed\n");
            return false;
        }
        toPicture.push_back(millisecondsSince(start));
        endSaver(saver, window);
    }
    std::printf("start to window: best %.0f ms, median %.0f ms\n",
                *std::min_element(toWindow.begin(), toWindow.end()), median(toWindow));
    std::printf("start to first photograph: best %.0f ms, median %.0f ms\n",
                *std::min_element(toPicture.begin(), toPicture.end()), median(toPicture));
    std::vector<double> windowToPicture;
    for (std::size_t run = 0; run < toPicture.size(); ++run)
        windowToPicture.push_back(toPicture[run] - toWindow[run]);
    std::printf("window to first photograph: best %.0f ms, median %.0f ms\n",
                *std::min_element(windowToPicture.begin(), windowToPicture.end()),
                median(windowToPicture));
    return true;
}

// A span of the saver's life: its CPU time per minute, as a share of one
// core, and its peak private bytes, sampled every 50 ms.
void measureSpan(const char* what, const Process& saver, int spanSeconds) {
    const SaverCounters counters(saver);
    double peak = 0;
    const double cpuBefore = counters.cpuSeconds();
    const Clock::time_point start = Clock::now();
    while (millisecondsSince(start) < spanSeconds * 1000.0) {
        peak = std::max(peak, counters.privateBytes());
        Sleep(50);
    }
    const double cpu = counters.cpuSeconds() - cpuBefore;
    const double wall = millisecondsSince(start) / 1000.0;
    std::printf(
        "%s: CPU %.2f s over %.0f s = %.2f s per minute (%.1f %% of one core); "
        "peak private bytes %.0f MiB (counted by %s)\n",
        what, cpu, wall, cpu * 60.0 / wall, cpu * 100.0 / wall, peak / (1024.0 * 1024.0),
        counters.source());
}

// The middle row of the screen: a horizontal outward wipe changes it at every
// step, the flag never touches it.
gfx::Bitmap middleRow() {
    const gfx::Bitmap screen = captureScreen();
    gfx::Bitmap row(screen.width(), 1);
    row.copyFrom(screen, {0, screen.height() / 2, screen.width(), screen.height() / 2 + 1},
                 row.bounds());
    return row;
}

bool measureSlideshow(int spanSeconds) {
    writeSettings({}, 0);
    Process saver = startSaver({"/s"});
    HWND window = waitForWindowOf(saver.id(), kSaverClass);
    if (!window) {
        std::printf("the saver's window never showed\n");
        return false;
    }
    measureSpan("slideshow at the defaults", saver, spanSeconds);
    endSaver(saver, window);
    return true;
}

bool measurePause(int spanSeconds) {
    constexpr int kLongestPause = 60;
    writeSettings(kOnlyOutwardWipe, kLongestPause);
    Process saver = startSaver({"/s"});
    HWND window = waitForWindowOf(saver.id(), kSaverClass);
    // The transition has ended when the middle row, lit, stands still.
    gfx::Bitmap last(1, 1);
    const bool standing = window && waitUntil([&] {
                              const gfx::Bitmap now = middleRow();
                              const bool still =
                                  now == last && !isBlack(now.pixel(now.width() / 2, 0));
                              last = now;
                              if (!still) Sleep(300);
                              return still;
                          });
    if (!standing) {
        std::printf("the first picture never stood\n");
        return false;
    }
    measureSpan("a pause alone (the flag waving)", saver, std::min(spanSeconds, kLongestPause / 2));
    endSaver(saver, window);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int spanSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    if (argc > 2) scaleMode = std::atoi(argv[2]);
    std::printf("screen %d x %d", screenWidth(), screenHeight());
    if (scaleMode >= 0) std::printf(", StretchMode %d", scaleMode);
    std::printf("\n");
    const bool measured =
        measureStart() && measureSlideshow(spanSeconds) && measurePause(spanSeconds);
    productKey().deleteKey();
    return measured ? 0 : 1;
}
