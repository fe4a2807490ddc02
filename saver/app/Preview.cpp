#include "saver/app/Preview.h"

#include "saver/app/PreviewHost.h"
#include "saver/settings/MediaFiles.h"
#include "saver/settings/ResourceFile.h"
#include "toolkit/graphics/BmpFile.h"
#include "toolkit/win32/Application.h"
#include "toolkit/win32/BitmapDrawing.h"
#include "toolkit/win32/CrashContainment.h"
#include "toolkit/win32/Handles.h"

namespace {

constexpr char kThumbnailType[] = "BMP";
constexpr int kPassesPerThumbnail = 200;
constexpr DWORD kPassMilliseconds = 10;

// Each thumbnail goes through a file of its own, as the picture loaders read files.
void showThumbnail(HDC host, const std::string& file, int number) {
    extractResourceToFile(thumbnailResource(number), file, kThumbnailType);
    gfx::Bitmap thumbnail;
    try {
        thumbnail = gfx::loadBmpFile(file);
    } catch (...) {
        DeleteFileA(file.c_str());
        throw;
    }
    DeleteFileA(file.c_str());
    win::drawBitmap(host, thumbnail, 0, 0);
}

// Draws until the host hides or goes, or the program is asked to end (a
// log-off, say).
void cycleThumbnails(HWND host, const std::string& thumbnailFile) {
    // A handle of no window, or one destroyed before it showed, would be
    // waited for forever while holding the semaphore: give up instead, as
    // for a host that is no preview window.
    if (refusedPreviewHost(host) || !waitUntilHostShows(host)) return;
    win::Application& app = win::Application::instance();
    win::WindowDc canvas(host);
    int number = 1;
    int passes = 1;
    showThumbnail(canvas.get(), thumbnailFile, number);
    while (IsWindowVisible(host) && !app.terminated()) {
        if (++passes > kPassesPerThumbnail) {
            passes = 1;
            number = number % kPhotographCount + 1;
            showThumbnail(canvas.get(), thumbnailFile, number);
        }
        Sleep(kPassMilliseconds);
        app.processMessages();
    }
}

}  // namespace

void runPreview(HWND host) {
    // A crash leaves no thumbnail behind. The path is made in advance:
    // after a crash nothing is built that need not be.
    const std::string thumbnailFile = previewThumbnailFile();
    const win::crash::CleanupAction crashCleanup(
        [&thumbnailFile] { DeleteFileA(thumbnailFile.c_str()); });
    try {
        cycleThumbnails(host, thumbnailFile);
    } catch (const std::exception& error) {
        // The report goes with the host: the control panel starts a new
        // preview each time, and one left waiting for its OK would hold the
        // single-instance semaphore.
        win::Application::instance().showExceptionWhile(
            error, [host] { return IsWindowVisible(host) != FALSE; });
    }
}
