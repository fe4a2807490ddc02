#include "tests/win/support/SaverRun.h"

#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/Wait.h"
#include "tests/win/support/WindowProbe.h"

namespace bench {

SaverRun::SaverRun(const std::string& name, const std::map<std::string, StoredValue>& settings,
                   const std::vector<std::string>& arguments, const std::string& windowClass,
                   const std::string& program)
    : temp_(std::make_unique<ScratchFolder>(name)) {
    const RegistryProbe key = productKey();
    key.deleteKey();
    for (const auto& [value, stored] : settings) key.write(value, stored);
    process_ = std::make_unique<Process>(
        Process::start(saverProgram(program), arguments, temp_->asTemporaryFolder()));
    window_ = waitForWindowOf(process_->id(), windowClass);
    if (window_ && !waitForForeground(window_)) window_ = nullptr;
}

SaverRun::~SaverRun() {
    process_.reset();
    productKey().deleteKey();
}

bool SaverRun::ended() { return process_->waitForExit().has_value(); }

}  // namespace bench

namespace bench {

bool SaverRun::showing() const {
    const gfx::Bitmap black(screenWidth(), screenHeight());
    return waitUntil([&] { return !(captureScreen() == black); });
}

bool SaverRun::runsAfterEarlierInput() {
    // One message's drawing may reach the screen in two flushes, so the
    // third change is drawn by a message taken after the call.
    constexpr int kChanges = 3;
    gfx::Bitmap last = captureScreen();
    for (int change = 0; change < kChanges; ++change) {
        const bool changed = waitUntil([&] {
            if (!process_->running()) return true;
            gfx::Bitmap now = captureScreen();
            if (now == last) return false;
            last = std::move(now);
            return true;
        });
        if (!changed || !process_->running()) return false;
    }
    return true;
}

}  // namespace bench
