#pragma once

#include <deque>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "saver/transitions/TransitionEngine.h"

// Hands out the scripted draws first, then a seeded generator's, and keeps
// the bound of every draw so a test can check the order of the draws.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(unsigned seed) : generator_(seed) {}

    void script(std::initializer_list<int> draws) { queued_.insert(queued_.end(), draws); }
    const std::vector<int>& bounds() const { return bounds_; }

    int draw(int n) override {
        bounds_.push_back(n);
        if (n <= 0) return 0;
        if (queued_.empty()) return std::uniform_int_distribution<int>(0, n - 1)(generator_);
        const int value = queued_.front();
        queued_.pop_front();
        if (value < 0 || value >= n) throw std::logic_error("scripted draw out of range");
        return value;
    }

private:
    std::deque<int> queued_;
    std::vector<int> bounds_;
    std::mt19937 generator_;
};

// A 1024 x 768 photograph with no black pixel, so any pixel an effect forgets
// stays visibly different from the black it started as.
class PatternDecoder : public PictureDecoder {
public:
    gfx::Bitmap decode(const std::string&) override {
        gfx::Bitmap picture(kSourceWidth, kSourceHeight);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, gfx::rgb(x, y, 0x80 | ((x >> 8) << 2) | (y >> 8)));
        return picture;
    }
};

// An engine over a W x H screen, the picture stretched to fill it unless told
// to lie unscaled at the top left.
class DissolveRig {
public:
    explicit DissolveRig(int width, int height, unsigned seed = 1, bool stretch = true)
        : random(seed), engine(pictures, settings, random, decoder) {
        settings.StretchImagesToFit = stretch ? 1 : 0;
        settings.TransEffects = std::string(30, '1');
        pictures.screen.resize(width, height);
        engine.onFrameInterval = [this](int ms) { announcedInterval = ms; };
    }

    void start(int effect) {
        engine.clearScreen();
        engine.startEffect(effect, "picture.jpg");
        pictures.screen.clearDamage();
    }

    // One tick; the rectangles it changed on the screen, in order.
    std::vector<gfx::Rect> tick() {
        engine.step();
        std::vector<gfx::Rect> changed = pictures.screen.damage();
        pictures.screen.clearDamage();
        return changed;
    }

    // Ticks until the transition ends; the number of ticks, the closing one included.
    int finish() {
        int ticks = 0;
        while (engine.running()) {
            tick();
            ++ticks;
        }
        return ticks;
    }

    TransitionState& state() { return engine.state(); }

    SaverPictures pictures;
    Settings settings;
    ScriptedRandom random;
    PatternDecoder decoder;
    TransitionEngine engine;
    int announcedInterval = 0;
};
