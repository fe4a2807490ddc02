#include "tests/win/support/SaverRun.h"

#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/Wait.h"
#include "tests/win/support/WindowProbe.h"

namespace bench {

SaverRun::SaverRun(const std::string& name, const std::map<std::string, StoredValue>& settings,
                   const std::vector<std::string>& arguments, const std::string& windowClass)
    : temp_(std::make_unique<ScratchFolder>(name)) {
    const RegistryProbe key = productKey();
    key.deleteKey();
    for (const auto& [value, stored] : settings) key.write(value, stored);
    process_ = std::make_unique<Process>(
        Process::start(saverProgram(), arguments, temp_->asTemporaryFolder()));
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

}  // namespace bench
