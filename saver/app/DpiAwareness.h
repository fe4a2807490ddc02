#pragma once

// How finely a program tells Windows that it draws for the screen's real
// pixels, so the system neither reports scaled sizes to it nor stretches its
// windows on a display scaled above 100 %.
enum class DpiAwareness {
    // Windows XP: nothing to declare; it scales nobody.
    None,
    // Vista and 7: the system's DPI; on 8.1 and later this still leaves a
    // monitor scaled otherwise than the system to be stretched.
    SystemDpi,
    // Windows 8.1: each monitor's own DPI.
    PerMonitor,
    // Windows 10 1703 and later: each monitor's own DPI, child windows and
    // dialogs included.
    PerMonitorV2,
};

// The declarations a system may offer, looked up at run time (none exists on
// Windows XP, so none may be imported). Each is true when the system has the
// function and took the declaration.
class DpiDeclarations {
public:
    virtual ~DpiDeclarations() = default;
    virtual bool declarePerMonitorV2() = 0;  // SetProcessDpiAwarenessContext
    virtual bool declarePerMonitor() = 0;    // shcore's SetProcessDpiAwareness
    virtual bool declareSystemDpi() = 0;     // SetProcessDPIAware
};

// Declares the finest awareness the system takes and says which it was.
// Windows 10 1607 has SetProcessDpiAwarenessContext but refuses version 2,
// so every step is tried in turn. Call it before the first window exists.
DpiAwareness declareFinestDpiAwareness(DpiDeclarations& system);
