#include "tools/gallery/EffectFilm.h"

#include <cmath>

#include "saver/transitions/JpegPictureDecoder.h"
#include "saver/transitions/ProcessRandom.h"
#include "saver/transitions/TransitionEngine.h"

namespace {

class Player {
public:
    Player(int width, int height, const std::string& fromPhoto) {
        settings_.StretchImagesToFit = 1;
        pictures_.screen.resize(width, height);
        engine_.clearScreen();
        engine_.preparePicture(fromPhoto);
        fromScreen_ = pictures_.composed;
    }

    // Shows the first photograph and starts the effect towards the second.
    bool start(int effect, const std::string& toPhoto, unsigned seed) {
        pictures_.screen = fromScreen_;
        random_.seed(seed);
        engine_.startEffect(effect, toPhoto);
        return engine_.running();
    }
    bool running() const { return engine_.running(); }
    void step() { engine_.step(); }
    const gfx::Bitmap& screen() const { return pictures_.screen; }

private:
    SaverPictures pictures_;
    Settings settings_;
    ProcessRandom random_;
    JpegPictureDecoder decoder_;
    TransitionEngine engine_{pictures_, settings_, random_, decoder_};
    gfx::Bitmap fromScreen_;
};

}  // namespace

EffectFilm filmEffect(int effect, const std::string& fromPhoto, const std::string& toPhoto,
                      int width, int height, const std::vector<double>& moments, unsigned seed) {
    Player player(width, height, fromPhoto);
    EffectFilm film;
    if (!player.start(effect, toPhoto, seed)) return film;
    film.started = true;
    while (player.running()) {
        player.step();
        ++film.ticks;
    }
    player.start(effect, toPhoto, seed);
    int tick = 0;
    for (const double moment : moments) {
        const int target = static_cast<int>(std::lround(moment * film.ticks));
        while (tick < target && player.running()) {
            player.step();
            ++tick;
        }
        film.frames.push_back(player.screen());
    }
    return film;
}
