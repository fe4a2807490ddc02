#include "tools/mediagen/MediaSet.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "tools/mediagen/art/ContactSheet.h"
#include "tools/mediagen/art/Flag.h"
#include "tools/mediagen/art/IconArt.h"
#include "tools/mediagen/art/IconBuilder.h"
#include "tools/mediagen/art/InstallerPicture.h"
#include "tools/mediagen/art/JoinListPicture.h"
#include "tools/mediagen/art/Monitor.h"
#include "tools/mediagen/art/Services.h"
#include "tools/mediagen/core/Resample.h"
#include "tools/mediagen/quantise/Dither.h"
#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/writers/BmpWriter.h"
#include "tools/mediagen/writers/JpegWriter.h"
#include "tools/mediagen/writers/PngWriter.h"
#ifdef MEDIAGEN_HAS_MUSIC
#include "tools/mediagen/music/Songs.h"
#endif

namespace mediagen {

namespace {

const std::string kSaver = "saver/resources/";
const std::string kJoinList = "joinlist/";
const std::string kSetSaver = "setsaver/";
// Stored photographs must stay within 24 KB and 96 KB (the smaller reading of each).
constexpr std::size_t kMinPhotoBytes = 24 * 1024;
constexpr std::size_t kMaxPhotoBytes = 94 * 1000;
// The photograph the setup dialog's monitor shows.
constexpr std::size_t kPreviewPhoto = 0;
// The photograph on the installer's first and last pages: the savanna sunset.
constexpr std::size_t kInstallerPhoto = 17;

// Rendering dominates the run time and each scene stands alone, so they
// are shared among the processor's cores; the order of results is fixed.
std::vector<gfx::Bitmap> renderPhotographs() {
    const auto& renderers = photographs();
    std::vector<gfx::Bitmap> out(renderers.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < renderers.size(); i = next++) out[i] = renderers[i]();
    };
    const unsigned workers = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 8));
    std::vector<std::jthread> pool;
    for (unsigned i = 0; i < workers; ++i) pool.emplace_back(work);
    pool.clear();
    return out;
}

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

void addSongs([[maybe_unused]] std::vector<MediaFile>& files) {
#ifdef MEDIAGEN_HAS_MUSIC
    for (Song& song : composeSongs()) files.push_back({kSaver + song.name + ".mid", std::move(song.bytes)});
#endif
}

}  // namespace

std::vector<MediaFile> generateMedia() {
    std::vector<MediaFile> files;
    const std::vector<gfx::Bitmap> photos = renderPhotographs();
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        files.push_back({kSaver + "IMAGE" + n + ".jpg", jpegWithin(photos[i], kMinPhotoBytes, kMaxPhotoBytes)});
        files.push_back({kSaver + "MINI" + n + ".bmp", bmp16(orderedDitherTo555(areaResample(photos[i], 153, 115)))});
    }
    const gfx::Bitmap strip = flagStrip();
    files.push_back({kSaver + "FLAGS.bmp", bmp24(strip)});
    const gfx::Bitmap& preview = photos[kPreviewPhoto];
    files.push_back({kSaver + "PREVL.bmp", bmpIndexed(quantise256(areaResample(preview, 78, 59)), 8)});
    files.push_back({kSaver + "PREVS.bmp", bmpIndexed(quantise256(areaResample(preview, 39, 30)), 8)});
    files.push_back({kSaver + "MONITOR.bmp", bmp24(monitorPicture())});
    files.push_back({kSaver + "SMALLFLAG.bmp", bmpIndexed(quantise256(smallFlag()), 8)});
    files.push_back({kSaver + "SERVICE1.bmp", bmp24(stockPhotosPicture(photos[2], photos[9], photos[1]))});
    files.push_back({kSaver + "SERVICE2.bmp", bmp24(cameraPicture())});
    files.push_back({kSaver + "SERVICE3.bmp", bmp24(customSaverPicture(photos[photos.size() > 12 ? 12 : 0]))});
    files.push_back({kJoinList + "JOINLIST.bmp", bmpIndexed(quantise256(joinListPicture()), 8)});
    files.push_back({"release/WIZARD.bmp", bmp24(installerPicture(photos[std::min(kInstallerPhoto, photos.size() - 1)]))});
    addIcons(files);
    addSongs(files);
    files.push_back({"docs/contact-sheet.png", png(contactSheet(photos, strip))});
    return files;
}

}  // namespace mediagen
