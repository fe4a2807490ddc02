#include "saver/settings/MediaFiles.h"

#include <windows.h>

#include "saver/settings/DebugHook.h"
#include "saver/settings/ResourceFile.h"
#include "saver/settings/TempFolder.h"

namespace {

constexpr char kPhotographType[] = "JPG";
constexpr char kBitmapType[] = "BMP";
constexpr char kSongType[] = "MID";
constexpr char kFlagStripResource[] = "FLAGS";

std::string inTemporaryFolder(const std::string& name) { return temporaryFolder() + name; }

bool fileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

std::string photographFile(int number) {
    return inTemporaryFolder("l3jvbfr9a" + std::to_string(number) + ".jpg");
}
std::string flagStripFile() { return inTemporaryFolder("flags.bmp"); }
std::string storedSongFile(int number) {
    return inTemporaryFolder("b39fjxdaa" + std::to_string(number) + ".mid");
}
std::string previewThumbnailFile() { return inTemporaryFolder("resldtmp.bmp"); }
std::string largePreviewFile() { return inTemporaryFolder("jj11.bmp"); }
std::string smallPreviewFile() { return inTemporaryFolder("jj12.bmp"); }
std::string leftThumbnailFile() { return inTemporaryFolder("znvfq1.bmp"); }
std::string rightThumbnailFile() { return inTemporaryFolder("znvfq2.bmp"); }

std::vector<std::string> saverMediaFiles() {
    std::vector<std::string> files;
    for (int n = 1; n <= kPhotographCount; ++n) files.push_back(photographFile(n));
    files.push_back(flagStripFile());
    for (int n = 1; n <= kStoredSongCount; ++n) files.push_back(storedSongFile(n));
    return files;
}

std::string photographResource(int number) { return "IMAGE" + std::to_string(number); }
std::string thumbnailResource(int number) { return "MINI" + std::to_string(number); }
std::string storedSongResource(int number) { return "SONG" + std::to_string(number); }

void extractSaverMedia() {
    for (int n = 1; n <= kPhotographCount; ++n)
        extractResourceToFile(photographResource(n), photographFile(n), kPhotographType);
    extractResourceToFile(kFlagStripResource, flagStripFile(), kBitmapType);
    for (int n = 1; n <= kStoredSongCount; ++n)
        extractResourceToFile(storedSongResource(n), storedSongFile(n), kSongType);
}

void cleanUpSaverMedia() {
    // A copy that is missing or still open is skipped without a word.
    try {
        for (int n = 1; n <= kPhotographCount; ++n) DeleteFileA(photographFile(n).c_str());
        DeleteFileA(flagStripFile().c_str());
        if (fileExists(storedSongFile(1))) debugHook("file exists test");
        for (int n = 1; n <= kStoredSongCount; ++n) DeleteFileA(storedSongFile(n).c_str());
    } catch (...) {
        debugHook("error deleting files.");
    }
}
