#include "saver/transitions/TransitionEngine.h"

#include <algorithm>
#include <exception>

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

}  // namespace

TransitionEngine::TransitionEngine(SaverPictures& pictures, const Settings& settings,
                                   RandomSource& random, PictureDecoder& decoder)
    : pictures_(pictures),
      settings_(settings),
      random_(random),
      preparation_(pictures, settings, decoder) {}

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
    preparation_.abandon();
}

void TransitionEngine::preparePicture(const std::string& path) {
    if (!preparation_.isFor(path)) preparation_.begin(path);
    preparation_.complete(random_);
    if (settings_.ShowFlag == 1) flagPosition_ = flagPositionOn(screenWidth(), screenHeight());
}

void TransitionEngine::prepareAhead(const std::string& path) {
    if (!running_) preparation_.begin(path);
}

bool TransitionEngine::prepareAheadSlice() {
    // A few milliseconds of drawing at most: the flag keeps waving and
    // input is answered while a large screen is prepared.
    constexpr std::size_t kSlicePixels = std::size_t{1} << 20;
    if (!preparingAhead()) return false;
    try {
        return preparation_.advance(kSlicePixels);
    } catch (const std::exception&) {
        preparation_.abandon();
        return false;
    }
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
    pictures_.screen.copyFrom(pictures_.composed, cellRect(sourceColumn, sourceRow, cw, ch),
                              cellRect(column, row, cw, ch));
}
