#pragma once

#include <windows.h>

#include <string>

#include "toolkit/win32/Handles.h"

namespace win {

// A library of the system folder, loaded by full path (never from the
// current folder) for the life of the object.
class SystemLibrary {
public:
    explicit SystemLibrary(const std::string& fileName);

    bool loaded() const { return static_cast<bool>(module_); }

    // The exported function, or null when the library lacks it.
    template <typename Function>
    Function function(const char* name) const {
        if (!module_) return nullptr;
        return reinterpret_cast<Function>(
            reinterpret_cast<void*>(GetProcAddress(module_.get(), name)));
    }

private:
    UniqueLibrary module_;
};

// The system folder with a final backslash, or empty when Windows cannot say.
std::string systemFolder();

}  // namespace win
