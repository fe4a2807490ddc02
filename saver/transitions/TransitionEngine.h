#pragma once

#include <functional>
#include <string>

#include "saver/settings/Settings.h"
#include "saver/transitions/RandomSource.h"
#include "saver/transitions/TransitionState.h"
#include "toolkit/graphics/Bitmap.h"

// Decodes a stored photograph into a full-colour bitmap; throws std::exception
// for a missing or undecodable file.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    virtual gfx::Bitmap decode(const std::string& path) = 0;
};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// The saver window's pictures that every transition works on.
struct SaverPictures {
    gfx::Bitmap screen;    // Image1: what the user sees, the size of the screen
    gfx::Bitmap composed;  // copypic: the next picture, laid out for the screen
    gfx::Bitmap source;    // copiedPictureFromJPEG: the decoded photograph
    gfx::Bitmap flags;     // the flag strip: eight frames side by side
};

inline constexpr int kSourceWidth = 1024;
inline constexpr int kSourceHeight = 768;
inline constexpr int kBasePictureWidth = 800;
inline constexpr int kBasePictureHeight = 600;
// Screens the base picture does not fit: they always get scaled pictures.
constexpr bool isSmallScreen(int width, int height) {
    return width < kBasePictureWidth || height < kBasePictureHeight;
}
inline constexpr int kFlagFrameWidth = 200;
inline constexpr int kFlagFrameHeight = 116;

// The machinery all thirty transitions share: the chooser, picture
// preparation, the state of the running transition and the step dispatch.
// Effects copy rectangles of pictures().composed onto pictures().screen.
class TransitionEngine {
public:
    TransitionEngine(SaverPictures& pictures, const Settings& settings, RandomSource& random,
                     PictureDecoder& decoder);

    // Called with each new frame interval, as the start operation sets Timer1's.
    std::function<void(int milliseconds)> onFrameInterval;

    // Picks an enabled effect of settings().TransEffects at random and starts
    // it; starts nothing when none is enabled. Decoding errors pass through.
    void chooseEffect(const std::string& path);
    // Starts effect 1..30 of the effect table; anything else starts nothing.
    void startEffect(int effectIndex, const std::string& path);
    // One tick of the running transition.
    void step();
    // Blacks out the screen and sizes the composed picture to it.
    void clearScreen();

    bool running() const { return running_; }
    int currentEffect() const { return currentEffect_; }
    // Set to 0 when the pause begins, as the sequencer does.
    void resetCurrentEffect() { currentEffect_ = 0; }
    Point flagPosition() const { return flagPosition_; }

    // --- For the effect families ---
    SaverPictures& pictures() { return pictures_; }
    const Settings& settings() const { return settings_; }
    RandomSource& random() { return random_; }
    TransitionState& state() { return state_; }
    // Screen size W x H.
    int screenWidth() const { return pictures_.screen.width(); }
    int screenHeight() const { return pictures_.screen.height(); }
    // Decodes and lays out the next picture (with the flag) in the composed picture.
    void preparePicture(const std::string& path);
    // The common end of every start operation: interval, stored index, running.
    void beginTransition(int frameInterval, int storedIndex);
    // Copies composed cell (sc, sr) onto screen cell (c, r); 0 means "the same".
    void copyCell(int column, int row, int sourceColumn = 0, int sourceRow = 0);
    // Copies a rectangle of the composed picture onto the same place of the screen.
    void reveal(const gfx::Rect& r) { pictures_.screen.copyFrom(pictures_.composed, r); }
    // What every step operation does first and last.
    void setRunning(bool running) { running_ = running; }
    void finish() { currentEffect_ = 0; running_ = false; }

private:
    SaverPictures& pictures_;
    const Settings& settings_;
    RandomSource& random_;
    PictureDecoder& decoder_;
    TransitionState state_;
    bool running_ = false;
    int currentEffect_ = 0;
    Point flagPosition_;
};
