#include "saver/screen/MonitorShow.h"

#include <utility>

namespace {

Settings forScreen(Settings settings, int width, int height) {
    if (isSmallScreen(width, height)) {
        settings.StretchImagesToFit = 1;
        settings.RandomImagePosition = 0;
    }
    return settings;
}

}  // namespace

MonitorShow::MonitorShow(const Settings& settings, int width, int height, RandomSource& random,
                         PictureDecoder& decoder, SlideTimer& timer,
                         Slideshow::PicturePath picturePath, Slideshow::FailureHandler onFailure)
    : width_(width),
      height_(height),
      settings_(forScreen(settings, width, height)),
      engine_(pictures_, settings_, random, decoder),
      slideshow_(engine_, settings_, timer, std::move(picturePath), std::move(onFailure)),
      flag_(engine_, settings_) {}

void MonitorShow::begin(const gfx::Bitmap& flagStrip) {
    slideshow_.reset();
    pictures_.screen.resize(width_, height_);
    engine_.clearScreen();
    engine_.finish();
    pictures_.flags = flagStrip;
    flag_.reset();
}
