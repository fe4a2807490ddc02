// The BMP loader, then the flag strip as the saver uses it: frame 1 laid
// on the next picture and the eight frames waved in turn, whatever size the
// loaded strip has. A file the loader refuses ends that input.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "saver/screen/FlagAnimation.h"
#include "saver/transitions/ProcessRandom.h"
#include "saver/transitions/TransitionEngine.h"
#include "toolkit/graphics/BmpFile.h"

namespace {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

// Never asked to decode: the flag strip comes alone, with no photograph.
class NoPictures : public PictureDecoder {
public:
    gfx::Bitmap decode(const std::string&) override {
        throw std::logic_error("no photograph here");
    }
};

// The saver keeps its pictures from one picture to the next; so does the
// fuzzer, which also spares it the cost of making them for every input.
struct Saver {
    Saver() {
        settings.ShowFlag = 1;
        pictures.screen.resize(kScreenWidth, kScreenHeight);
        engine.clearScreen();
    }
    Settings settings;
    SaverPictures pictures;
    ProcessRandom random;
    NoPictures decoder;
    TransitionEngine engine{pictures, settings, random, decoder};
    FlagAnimation flag{engine, settings};
};

Saver& saver() {
    static Saver instance;
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Saver& s = saver();
    try {
        s.pictures.flags = gfx::decodeBmp(std::vector<unsigned char>(data, data + size));
    } catch (const std::runtime_error&) {
        return 0;  // the saver ends quietly without its flag strip
    }
    if (s.pictures.flags.empty()) __builtin_trap();  // a loaded picture always has pixels

    s.engine.preparePicture("");
    s.flag.reset();
    for (int tick = 0; tick <= kFlagFrameCount; ++tick) s.flag.flagTimerTimer(true);
    s.pictures.screen.clearDamage();
    return 0;
}
