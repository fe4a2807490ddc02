#include "saver/app/DpiAwareness.h"

DpiAwareness declareFinestDpiAwareness(DpiDeclarations& system) {
    if (system.declarePerMonitorV2()) return DpiAwareness::PerMonitorV2;
    if (system.declarePerMonitor()) return DpiAwareness::PerMonitor;
    if (system.declareSystemDpi()) return DpiAwareness::SystemDpi;
    return DpiAwareness::None;
}
