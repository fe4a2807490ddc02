#include "tools/mediagen/MediaSet.h"

#include <algorithm>

#include "tools/mediagen/art/ContactSheet.h"
#include "tools/mediagen/art/Flag.h"
#include "tools/mediagen/art/IconArt.h"
#include "tools/mediagen/art/IconBuilder.h"
#include "tools/mediagen/art/InstallerPicture.h"
#include "tools/mediagen/art/JoinListPicture.h"
#include "tools/mediagen/art/Monitor.h"
#include "tools/mediagen/art/Services.h"
#include "tools/mediagen/core/ImportError.h"
#include "tools/mediagen/imaging/Imaging.h"
#include "tools/mediagen/imaging/Reduce.h"
#include "tools/mediagen/music/Songs.h"
#include "tools/mediagen/photographs/Credits.h"
#include "tools/mediagen/photographs/PhotographImport.h"
#include "tools/mediagen/quantise/Dither.h"
#include "tools/mediagen/writers/BmpWriter.h"
#include "tools/mediagen/writers/JpegWriter.h"
#include "tools/mediagen/writers/PngWriter.h"

namespace mediagen {

namespace {

const std::string kSaver = "saver/resources/";
const std::string kJoinList = "joinlist/";
const std::string kSetSaver = "setsaver/";
// Stored photographs must stay within about 24 KB and 96 KB, read strictly:
// at least the larger reading of 24 KB (24 x 1024 bytes), at most 94,000
// bytes, below even the smaller reading of 96 KB.
constexpr std::size_t kMinPhotoBytes = 24 * 1024;
constexpr std::size_t kMaxPhotoBytes = 94 * 1000;
// The photograph the setup dialog's monitor shows.
constexpr std::size_t kPreviewPhoto = 0;
// The photographs inside the Services page's pictures and the installer's.
constexpr std::size_t kStockPhotos[] = {2, 9, 1};
constexpr std::size_t kCustomSaverPhoto = 12;
constexpr std::size_t kInstallerPhoto = 19;

// The small programs' icons: 32 and 16 pixels, 256 and 16 colours each.
Bytes smallProgramIcon(Painter (*art)(int size)) {
    std::vector<IconImage> images;
    for (int size : {32, 16}) {
        const Painter painted = art(size);
        images.push_back(iconImage(painted, 8));
        images.push_back(iconImage(painted, 4));
    }
    return ico(images);
}

void addIcons(std::vector<MediaFile>& files) {
    std::vector<IconImage> main;
    for (int size : {48, 32, 16}) {
        const Painter art = programIconArt(size);
        main.push_back(iconImage(art, 8));
        main.push_back(iconImage(art, 4));
    }
    files.push_back({kSaver + "MAINICON.ico", ico(main)});
    const Painter about = programIconArt(32);
    files.push_back({kSaver + "ABOUT.ico", ico({iconImage(about, 32), iconImage(about, 8)})});
    files.push_back({kJoinList + "JOINLIST.ico", smallProgramIcon(joinListIconArt)});
    files.push_back({kSetSaver + "SETSAVER.ico", smallProgramIcon(setSaverIconArt)});
}

void addSongs(std::vector<MediaFile>& files) {
    for (Song& song : composeSongs()) files.push_back({kSaver + song.name + ".mid", std::move(song.bytes)});
}

FittedJpeg fittedPhotograph(const Photograph& photo) {
    try {
        return jpegWithin(photo.picture, kMinPhotoBytes, kMaxPhotoBytes);
    } catch (const std::runtime_error& e) {
        throw ImportError(photo.entry.file, e.what());
    }
}

Bytes textBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The photographs stay libvips images up to the writers; our dithering takes
// their pixels as a bitmap.
std::vector<MediaFile> mediaOfPhotographs(const std::vector<Photograph>& photos) {
    std::vector<MediaFile> files;
    std::vector<ManifestEntry> entries;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const vips::VImage& picture = photos[i].picture;
        FittedJpeg jpeg = fittedPhotograph(photos[i]);
        files.push_back({kSaver + "IMAGE" + n + ".jpg", std::move(jpeg.bytes),
                         "quality " + std::to_string(jpeg.quality) + ", " + photos[i].entry.file});
        files.push_back({kSaver + "MINI" + n + ".bmp",
                         bmp16(orderedDitherTo555(toBitmap(reduce(picture, 153, 115))))});
        entries.push_back(photos[i].entry);
    }
    const vips::VImage& preview = photos.at(kPreviewPhoto).picture;
    files.push_back(
        {kSaver + "PREVL.bmp", bmpIndexed(quantise256(toBitmap(reduce(preview, 78, 59))), 8)});
    files.push_back(
        {kSaver + "PREVS.bmp", bmpIndexed(quantise256(toBitmap(reduce(preview, 39, 30))), 8)});
    files.push_back({kSaver + "SERVICE1.bmp",
                     bmp24(stockPhotosPicture(photos.at(kStockPhotos[0]).picture, photos.at(kStockPhotos[1]).picture,
                                              photos.at(kStockPhotos[2]).picture))});
    files.push_back({kSaver + "SERVICE3.bmp", bmp24(customSaverPicture(photos.at(kCustomSaverPhoto).picture))});
    files.push_back({"release/WIZARD.bmp", bmp24(installerPicture(photos.at(kInstallerPhoto).picture))});
    files.push_back({"release/Credits.txt", textBytes(creditsText(entries))});
    return files;
}

}  // namespace

std::vector<MediaFile> photographMedia(const std::filesystem::path& folder) {
    startImaging();
    return mediaOfPhotographs(importPhotographs(folder));
}

std::vector<MediaFile> generateMedia(const std::filesystem::path& sourceRoot) {
    startImaging();
    const std::vector<Photograph> photos = importPhotographs(sourceRoot / kPhotographsFolder);
    std::vector<MediaFile> files = mediaOfPhotographs(photos);
    const gfx::Bitmap strip = flagStrip();
    files.push_back({kSaver + "FLAGS.bmp", bmp24(strip)});
    files.push_back({kSaver + "MONITOR.bmp", bmp24(monitorPicture())});
    files.push_back({kSaver + "SMALLFLAG.bmp", bmpIndexed(quantise256(smallFlag()), 8)});
    files.push_back({kSaver + "SERVICE2.bmp", bmp24(cameraPicture())});
    files.push_back({kJoinList + "JOINLIST.bmp", bmpIndexed(quantise256(joinListPicture()), 8)});
    addIcons(files);
    addSongs(files);
    std::vector<vips::VImage> pictures;
    for (const Photograph& p : photos) pictures.push_back(p.picture);
    files.push_back({"docs/contact-sheet.png", png(contactSheet(pictures, strip))});
    return files;
}

}  // namespace mediagen
