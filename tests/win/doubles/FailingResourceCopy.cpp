// The copying of stored resources for the crash containment tests of the
// preview, linked in place of the real one: the copy's file is created, and
// then a wild pointer is written through before anything reads it back.

#include <windows.h>

#include <cstdint>

#include "saver/settings/ResourceFile.h"
#include "toolkit/win32/Handles.h"

void extractResourceToFile(const std::string&, const std::string& path, const std::string&) {
    {
        // Closed before the fault: an open file could not be deleted.
        const win::UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) throw ResourceFileError("Cannot create file \"" + path + "\"");
    }
    // volatile, so the compiler keeps the write it could prove wrong
    volatile std::uintptr_t wild = 16;
    *reinterpret_cast<volatile int*>(wild) = 1;
}
