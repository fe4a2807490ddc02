#include "tests/win/support/BenchMonitors.h"

#include <windows.h>

#include <string>
#include <vector>

#include "tests/win/support/UnixCommand.h"
#include "tests/win/support/Wait.h"

namespace bench {

namespace {

bool switchOutput(const std::vector<std::string>& arguments, int monitorsAfter) {
    return startUnixProgram(std::string(QV_SOURCE_DIR) + "/scripts/monitor-output", arguments) &&
           waitUntil([&] { return GetSystemMetrics(SM_CMONITORS) == monitorsAfter; });
}

}  // namespace

bool plugMonitorIn(int number, int width, int height, int left) {
    return switchOutput(
        {"on", std::to_string(number), std::to_string(width) + "x" + std::to_string(height),
         std::to_string(left)},
        GetSystemMetrics(SM_CMONITORS) + 1);
}

bool unplugMonitor(int number) {
    return switchOutput({"off", std::to_string(number)}, GetSystemMetrics(SM_CMONITORS) - 1);
}

}  // namespace bench
