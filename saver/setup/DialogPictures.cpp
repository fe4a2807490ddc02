#include "saver/setup/DialogPictures.h"

#include <windows.h>

#include "saver/settings/DebugHook.h"
#include "saver/settings/MediaFiles.h"
#include "saver/settings/ResourceFile.h"
#include "saver/setup/PictureChoice.h"
#include "saver/setup/SetupTexts.h"

namespace {

constexpr char kBitmapType[] = "BMP";
constexpr char kLargePreviewResource[] = "PREVL";
constexpr char kSmallPreviewResource[] = "PREVS";

}  // namespace

void extractThumbnailPair(int leftPicture) {
    extractResourceToFile(thumbnailResource(leftPicture), leftThumbnailFile(), kBitmapType);
    extractResourceToFile(thumbnailResource(leftPicture + 1), rightThumbnailFile(), kBitmapType);
}

void extractDialogPictures() {
    extractResourceToFile(kLargePreviewResource, largePreviewFile(), kBitmapType);
    extractResourceToFile(kSmallPreviewResource, smallPreviewFile(), kBitmapType);
    extractThumbnailPair(kFirstLeftPicture);
}

std::array<std::string, kDialogPictureCount> dialogPictureFiles() {
    return {largePreviewFile(), smallPreviewFile(), leftThumbnailFile(), rightThumbnailFile()};
}

void deleteDialogPictures() {
    try {
        for (const std::string& file : dialogPictureFiles()) DeleteFileA(file.c_str());
    } catch (...) {
        debugHook(SetupText::DeleteFailedTrace);
    }
}
