#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "saver/screen/Slideshow.h"
#include "saver/transitions/ProcessRandom.h"
#include "tests/unit/screen/ScreenFakes.h"

// Photograph n is flat in a colour of its own, so the screen tells which
// picture it shows; "missing" cannot be decoded.
class NumberedDecoder : public PictureDecoder {
public:
    std::vector<std::string> decoded;

    static std::string pathOf(int picture) { return "picture" + std::to_string(picture); }
    static gfx::Pixel colourOf(int picture) {
        return gfx::rgb(static_cast<unsigned>(picture), 0x80, 0x40);
    }

    gfx::Bitmap decode(const std::string& path) override {
        decoded.push_back(path);
        if (path == "missing") throw std::runtime_error("cannot decode " + path);
        return gfx::Bitmap(kSourceWidth, kSourceHeight, colourOf(std::stoi(path.substr(7))));
    }
};

// The row dissolve draws from its first step on and ends after a handful of
// ticks on this small screen.
inline const std::string kOnlyRowDissolve = std::string(16, '0') + "1" + std::string(13, '0');

struct SlideshowRig {
    SaverPictures pictures;
    Settings settings;
    ProcessRandom random{7};
    NumberedDecoder decoder;
    TransitionEngine engine{pictures, settings, random, decoder};
    FakeSlideTimer timer;
    std::set<int> unpreparable;
    int failures = 0;
    Slideshow slideshow{engine, settings, timer,
                        [this](int n) {
                            return unpreparable.count(n) ? std::string("missing")
                                                         : NumberedDecoder::pathOf(n);
                        },
                        [this] { ++failures; }};

    SlideshowRig() {
        settings.TransEffects = kOnlyRowDissolve;
        settings.ShowPictures = std::string(20, '1');
        settings.StretchImagesToFit = 1;
        settings.WaitBetweenFrames = 5;
        pictures.screen.resize(160, 120);
        engine.clearScreen();
        slideshow.reset();
    }

    // Ticks until the running transition has ended; returns the ticks taken.
    int tickThroughTransition() {
        int ticks = 0;
        while (engine.running() && ticks < 1000) {
            slideshow.Timer1Timer();
            ++ticks;
        }
        return ticks;
    }

    bool screenShows(int picture) const {
        const gfx::Bitmap& s = pictures.screen;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.pixel(x, y) != NumberedDecoder::colourOf(picture)) return false;
        return true;
    }
};
