#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "saver/transitions/TransitionEngine.h"

// Hands out the draws a test scripts, in order, and records every range asked
// for; once the script is used up it continues with a seeded generator.
class ScriptedRandom : public RandomSource {
public:
    std::deque<int> script;
    std::vector<int> asked;
    std::mt19937 fallback{12345};

    int draw(int n) override {
        asked.push_back(n);
        if (n <= 0) return 0;
        if (!script.empty()) {
            const int r = script.front();
            script.pop_front();
            if (r < 0 || r >= n) throw std::logic_error("scripted draw out of range");
            return r;
        }
        return std::uniform_int_distribution<int>(0, n - 1)(fallback);
    }
};

// A 1024 x 768 photograph whose every pixel tells where it came from and is
// never black; "missing" cannot be decoded.
class PatternDecoder : public PictureDecoder {
public:
    int calls = 0;
    static gfx::Pixel at(int x, int y) {
        return gfx::rgb(static_cast<unsigned>(x), static_cast<unsigned>(y),
                        0x80u | static_cast<unsigned>((x >> 8) | ((y >> 8) << 2)));
    }
    gfx::Bitmap decode(const std::string& path) override {
        ++calls;
        if (path == "missing") throw std::runtime_error("cannot open " + path);
        gfx::Bitmap photo(kSourceWidth, kSourceHeight);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, at(x, y));
        return photo;
    }
};

// Never produced by the pattern: marks what the old picture still shows.
inline constexpr gfx::Pixel kOldPicture = gfx::rgb(0, 0, 1);

struct TransitionRig {
    SaverPictures pictures;
    Settings settings;
    ScriptedRandom random;
    PatternDecoder decoder;
    TransitionEngine engine{pictures, settings, random, decoder};

    TransitionRig(int width, int height) {
        settings.TransEffects = std::string(30, '1');
        settings.StretchImagesToFit = 1;
        pictures.screen.resize(width, height);
        engine.clearScreen();
    }

    // Starts an effect over a screen showing the old picture.
    void start(int effect, const std::string& path = "photo.jpg") {
        pictures.screen.fill(pictures.screen.bounds(), kOldPicture);
        engine.startEffect(effect, path);
    }

    // Steps to the end; returns the number of ticks, the closing one included.
    int finish(int tickLimit = 100000) {
        int ticks = 0;
        while (engine.running() && ticks < tickLimit) {
            engine.step();
            ++ticks;
        }
        return ticks;
    }

    // Pixels of the screen that differ from the composed picture where it covers it.
    long long stalePixels() const {
        const gfx::Bitmap& s = pictures.screen;
        const gfx::Bitmap& c = pictures.composed;
        long long stale = 0;
        for (int y = 0; y < std::min(s.height(), c.height()); ++y)
            for (int x = 0; x < std::min(s.width(), c.width()); ++x)
                stale += s.pixel(x, y) != c.pixel(x, y);
        return stale;
    }
};
