#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saver/app/DpiAwareness.h"

namespace {

// What each Windows has of the three declarations, and which it takes.
struct WindowsVersion {
    const char* name;
    bool hasContext;     // SetProcessDpiAwarenessContext
    bool takesV2;        // ... with the per-monitor version 2 context
    bool hasShcore;      // shcore.dll's SetProcessDpiAwareness
    bool hasSystemCall;  // SetProcessDPIAware
    DpiAwareness expected;
    // Tried from the finest down, and none after the one taken: a second
    // declaration would fail, or worse, lower the first.
    std::vector<std::string> tried;
};

// Records what was tried, in order, and answers as that version would.
class FakeSystem final : public DpiDeclarations {
public:
    explicit FakeSystem(const WindowsVersion& version) : version_(version) {}
    bool declarePerMonitorV2() override {
        tried.push_back("context");
        return version_.hasContext && version_.takesV2;
    }
    bool declarePerMonitor() override {
        tried.push_back("shcore");
        return version_.hasShcore;
    }
    bool declareSystemDpi() override {
        tried.push_back("system");
        return version_.hasSystemCall;
    }
    std::vector<std::string> tried;

private:
    const WindowsVersion& version_;
};

TEST(DpiAwareness, EachWindowsGetsTheFinestDeclarationItTakesAndNothingAfterIt) {
    const std::vector<std::string> all = {"context", "shcore", "system"};
    const WindowsVersion versions[] = {
        {"XP", false, false, false, false, DpiAwareness::None, all},
        {"Vista", false, false, false, true, DpiAwareness::SystemDpi, all},
        {"7", false, false, false, true, DpiAwareness::SystemDpi, all},
        {"8", false, false, false, true, DpiAwareness::SystemDpi, all},
        {"8.1", false, false, true, true, DpiAwareness::PerMonitor, {"context", "shcore"}},
        {"10 1607", true, false, true, true, DpiAwareness::PerMonitor, {"context", "shcore"}},
        {"10 1703", true, true, true, true, DpiAwareness::PerMonitorV2, {"context"}},
        {"11", true, true, true, true, DpiAwareness::PerMonitorV2, {"context"}},
    };
    for (const WindowsVersion& version : versions) {
        SCOPED_TRACE(version.name);
        FakeSystem system(version);
        EXPECT_EQ(declareFinestDpiAwareness(system), version.expected);
        EXPECT_EQ(system.tried, version.tried);
    }
}

}  // namespace
