#pragma once

#include <windows.h>
// Needs windows.h first.
#include <objbase.h>

namespace win {

// The thread's single-threaded COM apartment, for the life of the object: the
// shell may hand a web address to components that need COM, and a screen
// reader's questions to a window's accessible object come through it.
class ComApartment {
public:
    ComApartment() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        if (initialised_) CoUninitialize();
    }

private:
    bool initialised_;
};

}  // namespace win
