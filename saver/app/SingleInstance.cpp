#include "saver/app/SingleInstance.h"

namespace {
constexpr char kSemaphoreName[] = "QVSaverSemaphore";
}

SingleInstance::SingleInstance() {
    semaphore_.reset(CreateSemaphoreA(nullptr, 0, 1, kSemaphoreName));
    // A semaphore that cannot be created at all guards nothing; start-up goes on.
    if (semaphore_ && GetLastError() == ERROR_ALREADY_EXISTS) {
        anotherInstance_ = true;
        semaphore_.reset();
    }
}
