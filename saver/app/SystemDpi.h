#pragma once

#include "saver/app/DpiAwareness.h"

// The declarations of the system the program runs on.
class SystemDpiDeclarations final : public DpiDeclarations {
public:
    bool declarePerMonitorV2() override;
    bool declarePerMonitor() override;
    bool declareSystemDpi() override;
};
