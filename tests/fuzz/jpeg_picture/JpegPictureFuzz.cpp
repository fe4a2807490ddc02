// The saver's way from a temporary JPEG file to the next picture: the file
// decoded by the saver's own decoder and laid out, with the flag, by the
// picture preparation. An error the slideshow expects (the picture cannot be
// shown) ends that input; anything else is a finding.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>

#include "saver/transitions/JpegPictureDecoder.h"
#include "saver/transitions/ProcessRandom.h"
#include "saver/transitions/TransitionEngine.h"

namespace {

// A screen below the base picture size, where the saver always stretches.
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr int kFlagStripWidth = 1600;

// One file per fuzzing process, rewritten for every input as the saver's
// temporary copy would be.
const std::string& pictureFile() {
    static const std::string path = [] {
        const char* folder = std::getenv("TMPDIR");
        return std::string(folder ? folder : "/tmp") + "/qv-fuzz-" + std::to_string(getpid()) +
               ".jpg";
    }();
    return path;
}

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The saver keeps its pictures from one photograph to the next; so does
// the fuzzer, which also spares it the cost of making them for every input.
struct Saver {
    Saver() {
        settings.StretchImagesToFit = 1;
        settings.ShowFlag = 1;
        pictures.screen.resize(kScreenWidth, kScreenHeight);
        pictures.flags.resize(kFlagStripWidth, kFlagFrameHeight, gfx::rgb(200, 30, 30));
        engine.clearScreen();
    }
    Settings settings;
    SaverPictures pictures;
    ProcessRandom random;
    JpegPictureDecoder decoder;
    TransitionEngine engine{pictures, settings, random, decoder};
};

Saver& saver() {
    static Saver instance;
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeFile(pictureFile(), data, size);

    try {
        saver().engine.preparePicture(pictureFile());
    } catch (const std::exception&) {
        // The slideshow ends the saver quietly here.
    }
    return 0;
}
