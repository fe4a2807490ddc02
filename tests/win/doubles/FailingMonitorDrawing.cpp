// The setup dialog's monitor drawing for the crash containment tests, linked
// in place of the real one. The dialog first draws its monitor on its 500 ms
// timer; the drawing writes through a wild pointer there, but only once the
// dialog's pictures are in the temporary folder, so that the crash always
// has them to clean up. Until then it shows the empty monitor.

#include <windows.h>

#include <cstdint>

#include "saver/settings/MediaFiles.h"
#include "saver/setup/MonitorDrawing.h"

gfx::Bitmap redrawMonitor(const MonitorPictures& pictures, MonitorMode, RandomSource&) {
    if (GetFileAttributesA(largePreviewFile().c_str()) != INVALID_FILE_ATTRIBUTES) {
        // volatile, so the compiler keeps the write it could prove wrong
        volatile std::uintptr_t wild = 16;
        *reinterpret_cast<volatile int*>(wild) = 1;
    }
    return pictures.emptyMonitor;
}
