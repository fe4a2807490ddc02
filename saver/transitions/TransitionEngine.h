#pragma once

#include <functional>
#include <string>

#include "saver/settings/Settings.h"
#include "saver/transitions/CellBatch.h"
#include "saver/transitions/PicturePreparation.h"
#include "saver/transitions/RandomSource.h"
#include "saver/transitions/SaverPictures.h"
#include "saver/transitions/TransitionState.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/CopyBatch.h"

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

    // Begins laying out the photograph at path for the next transition while
    // none runs; prepareAheadSlice() does it a slice at a time, and the start
    // operation that asks for this path then only finishes it. Anything else
    // the start operation asks for is prepared then, as it always was.
    void prepareAhead(const std::string& path);
    // One bounded slice of that work; false once none is left, or while a
    // transition runs (it still shows the composed picture). A photograph
    // that cannot be decoded is left to the start operation, which meets
    // the error where it always did.
    bool prepareAheadSlice();
    bool preparingAhead() const { return !running_ && preparation_.pending(); }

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
    // Narrow rectangles a step shows together: revealQueued() copies them
    // all in one walk over the rows (see gfx::CopyBatch), exactly as reveal()
    // of each in turn would. For the columns of the dissolves and strips.
    void queueReveal(const gfx::Rect& r) { queuedRects_.add(r); }
    void revealQueued() { queuedRects_.copy(pictures_.composed, pictures_.screen); }
    // The same for cells of the grid, in the order of memory (see CellBatch):
    // exactly as copyCell(c, r) of each in turn would.
    void queueCell(int column, int row) { queuedCells_.add(column, row); }
    void revealQueuedCells() {
        queuedCells_.copy(pictures_.composed, pictures_.screen, state_.cellWidth, state_.cellHeight);
    }
    // What every step operation does first and last.
    void setRunning(bool running) { running_ = running; }
    void finish() { currentEffect_ = 0; running_ = false; }

private:
    SaverPictures& pictures_;
    const Settings& settings_;
    RandomSource& random_;
    PicturePreparation preparation_;
    TransitionState state_;
    gfx::CopyBatch queuedRects_;
    CellBatch queuedCells_;
    bool running_ = false;
    int currentEffect_ = 0;
    Point flagPosition_;
};
