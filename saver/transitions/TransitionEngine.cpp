#include "saver/transitions/TransitionEngine.h"

#include <algorithm>

#include "saver/transitions/EffectTable.h"

namespace {

// A generator that keeps landing on disabled positions must not hang the
// saver; after this many redraws the choice is made among the enabled
// positions directly, which keeps every enabled effect equally likely.
constexpr int kMaxRedraws = 1000;

bool isEnabled(char c) { return c != '0'; }

// Position of the n-th (from 0) enabled character.
int nthEnabled(const std::string& flags, int n) {
    for (int i = 0; i < static_cast<int>(flags.size()); ++i)
        if (isEnabled(flags[static_cast<std::size_t>(i)]) && n-- == 0) return i;
    return -1;
}

void ensureSize(gfx::Bitmap& picture, int width, int height) {
    if (picture.width() != width || picture.height() != height) picture.resize(width, height);
}

}  // namespace

TransitionEngine::TransitionEngine(SaverPictures& pictures, const Settings& settings,
                                   RandomSource& random, PictureDecoder& decoder)
    : pictures_(pictures), settings_(settings), random_(random), decoder_(decoder) {}

void TransitionEngine::chooseEffect(const std::string& path) {
    const std::string& flags = settings_.TransEffects;
    const int enabledCount = static_cast<int>(std::count_if(flags.begin(), flags.end(), isEnabled));
    if (enabledCount == 0) return;
    const int length = static_cast<int>(flags.size());
    int position = -1;
    for (int attempt = 0; attempt < kMaxRedraws && position < 0; ++attempt) {
        const int r = random_.draw(length);
        if (isEnabled(flags[static_cast<std::size_t>(r)])) position = r;
    }
    if (position < 0) position = nthEnabled(flags, random_.draw(enabledCount));
    startEffect(position + 1, path);
}

void TransitionEngine::startEffect(int effectIndex, const std::string& path) {
    if (effectIndex < 1 || effectIndex > kEffectCount) return;
    const EffectRow& row = kEffectTable[static_cast<std::size_t>(effectIndex - 1)];
    row.start(*this, effectIndex, path);
}

void TransitionEngine::step() { dispatchStep(*this, currentEffect_); }

void TransitionEngine::clearScreen() {
    pictures_.screen.fill(pictures_.screen.bounds(), gfx::kBlack);
    pictures_.composed.resize(screenWidth(), screenHeight());
}

void TransitionEngine::preparePicture(const std::string& path) {
    const int w = screenWidth();
    const int h = screenHeight();
    gfx::Bitmap& composed = pictures_.composed;
    gfx::Bitmap& source = pictures_.source;
    if (composed.empty()) composed.resize(w, h);
    // A stretched photograph covers every pixel: blacking them out first
    // would only double the cost on large screens.
    const bool stretchCoversAll = !path.empty() && settings_.RandomImagePosition != 1 &&
                                  settings_.StretchImagesToFit == 1 &&
                                  composed.width() == w && composed.height() == h;
    if (!stretchCoversAll) composed.fill({0, 0, w, h}, gfx::kBlack);
    ensureSize(source, kSourceWidth, kSourceHeight);
    source.fill({0, 0, w, h}, gfx::kBlack);

    if (!path.empty()) {
        const gfx::Rect photo{0, 0, kSourceWidth, kSourceHeight};
        source.copyFrom(decoder_.decode(path), photo);
        if (settings_.RandomImagePosition == 1) {
            const int x = random_.draw(w - kBasePictureWidth);
            const int y = random_.draw(h - kBasePictureHeight);
            composed.copyFrom(source, {0, 0, kBasePictureWidth, kBasePictureHeight},
                              {x, y, x + kBasePictureWidth, y + kBasePictureHeight});
        } else if (settings_.StretchImagesToFit == 1) {
            composed.stretchFrom(source, {0, 0, w, h});
        } else {
            composed = source;
        }
    }

    if (settings_.ShowFlag == 1) {
        flagPosition_ = {w - 220, h - 150};
        const gfx::Rect frame{0, 0, kFlagFrameWidth, kFlagFrameHeight};
        composed.copyFrom(pictures_.flags, frame,
                          frame.offset(flagPosition_.x, flagPosition_.y));
    }
    // These two are never shown, so nothing would ever empty their damage
    // lists: over hours of pictures they would only grow.
    composed.clearDamage();
    source.clearDamage();
}

void TransitionEngine::beginTransition(int frameInterval, int storedIndex) {
    state_.frameInterval = frameInterval;
    if (onFrameInterval) onFrameInterval(frameInterval);
    currentEffect_ = storedIndex;
    running_ = true;
}

void TransitionEngine::copyCell(int column, int row, int sourceColumn, int sourceRow) {
    if (sourceColumn == 0) sourceColumn = column;
    if (sourceRow == 0) sourceRow = row;
    const int cw = state_.cellWidth;
    const int ch = state_.cellHeight;
    const gfx::Rect from{(sourceColumn - 1) * cw, (sourceRow - 1) * ch, sourceColumn * cw,
                         sourceRow * ch};
    const gfx::Rect to{(column - 1) * cw, (row - 1) * ch, column * cw, row * ch};
    pictures_.screen.copyFrom(pictures_.composed, from, to);
}
