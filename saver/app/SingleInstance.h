#pragma once

#include "toolkit/win32/Handles.h"

// The named semaphore that lets one instance of the saver run at a time.
class SingleInstance {
public:
    // Creates "QVSaverSemaphore"; when it already exists another instance
    // runs, and the handle is given back at once.
    SingleInstance();

    bool anotherInstanceRuns() const { return anotherInstance_; }
    void close() { semaphore_.reset(); }

private:
    win::UniqueHandle semaphore_;
    bool anotherInstance_ = false;
};
