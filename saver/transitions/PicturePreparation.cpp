#include "saver/transitions/PicturePreparation.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Rows of `width` pixels that make about `pixels` pixels, at least one.
int rowsFor(std::size_t pixels, int width) {
    const std::size_t rows = pixels / static_cast<std::size_t>(std::max(width, 1));
    return static_cast<int>(std::clamp<std::size_t>(rows, 1, INT_MAX));
}

// With SSE2 a smoothly scaled pixel costs about what three stretched ones
// do, so a slice takes a millisecond or two; the plain code takes four
// times as long, so its slices are a quarter of the size.
std::size_t resampleCost() { return gfx::Resampler::hasSse2() ? 1 : 4; }

// The parts of rows [top, bottom) outside the picture.
void blackenAround(gfx::Bitmap& picture, const gfx::Rect& kept, int top, int bottom) {
    const int width = picture.width();
    const int keptTop = std::clamp(kept.top, top, bottom);
    const int keptBottom = std::clamp(kept.bottom, top, bottom);
    picture.fill({0, top, width, keptTop}, gfx::kBlack);
    picture.fill({0, keptBottom, width, bottom}, gfx::kBlack);
    picture.fill({0, keptTop, kept.left, keptBottom}, gfx::kBlack);
    picture.fill({kept.right, keptTop, width, keptBottom}, gfx::kBlack);
}

}  // namespace

PicturePreparation::PicturePreparation(SaverPictures& pictures, const Settings& settings,
                                       PictureDecoder& decoder)
    : pictures_(pictures), settings_(settings), decoder_(decoder) {}

PicturePreparation::Request PicturePreparation::requestFor(const std::string& path) const {
    Request r;
    r.path = path;
    r.width = pictures_.screen.width();
    r.height = pictures_.screen.height();
    if (settings_.RandomImagePosition == 1)
        r.layout = Layout::AtRandom;
    else if (settings_.StretchImagesToFit == 1)
        r.layout = settings_.StretchMode == ScaleMode::FillScreen        ? Layout::Cover
                   : settings_.StretchMode == ScaleMode::WholePhotograph ? Layout::Fit
                                                                          : Layout::Stretch;
    else
        r.layout = Layout::Plain;
    r.flag = settings_.ShowFlag == 1;
    return r;
}

void PicturePreparation::begin(const std::string& path) {
    request_ = requestFor(path);
    gfx::Bitmap& composed = pictures_.composed;
    const bool smooth = request_.layout == Layout::Cover || request_.layout == Layout::Fit;
    // The smooth scaler draws only onto a picture of the screen's size.
    if (composed.empty() || (smooth && (composed.width() != request_.width ||
                                        composed.height() != request_.height)))
        composed.resize(request_.width, request_.height);
    stage_ = Stage::ComposedBlack;
    nextRow_ = 0;
    // A scaled photograph covers every pixel or blackens the rest itself:
    // blacking them all out first would only double the cost on large screens.
    const bool scaled = request_.layout == Layout::Stretch || smooth;
    const bool stretchCoversAll = !path.empty() && scaled && composed.width() == request_.width &&
                                  composed.height() == request_.height;
    if (stretchCoversAll) stage_ = after(Stage::ComposedBlack);
}

bool PicturePreparation::isFor(const std::string& path) const {
    return stage_ != Stage::Idle && request_ == requestFor(path);
}

bool PicturePreparation::pending() const {
    return stage_ != Stage::Idle && stage_ != Stage::Placement;
}

PicturePreparation::Stage PicturePreparation::after(Stage stage) const {
    const bool photograph = !request_.path.empty();
    const bool placedAtRandom = photograph && request_.layout == Layout::AtRandom;
    switch (stage) {
        case Stage::ComposedBlack: return Stage::SourceBlack;
        case Stage::SourceBlack: return photograph ? Stage::Decode : after(Stage::Layout);
        case Stage::Decode: return placedAtRandom ? Stage::Placement : Stage::Layout;
        case Stage::Layout:
            // At a random place the photograph may cover the flag's corner,
            // so the flag follows it there.
            return request_.flag && !placedAtRandom ? Stage::Flag : Stage::Placement;
        case Stage::Flag:
        case Stage::Placement:
        case Stage::Idle: break;
    }
    return Stage::Placement;
}

bool PicturePreparation::advance(std::size_t pixels) {
    gfx::Bitmap& source = pictures_.source;
    switch (stage_) {
        case Stage::ComposedBlack:
            blackenComposed(pixels);
            break;
        case Stage::SourceBlack:
            if (source.width() != kSourceWidth || source.height() != kSourceHeight)
                source.resize(kSourceWidth, kSourceHeight);
            source.fill({0, 0, request_.width, request_.height}, gfx::kBlack);
            stage_ = after(stage_);
            break;
        case Stage::Decode:
            source.copyFrom(decoder_.decode(request_.path), {0, 0, kSourceWidth, kSourceHeight});
            stage_ = after(stage_);
            break;
        case Stage::Layout:
            if (request_.layout == Layout::Stretch) {
                stretchBand(pixels);
            } else if (request_.layout == Layout::Cover || request_.layout == Layout::Fit) {
                resampleBand(pixels);
            } else {
                pictures_.composed = source;
                stage_ = after(stage_);
            }
            break;
        case Stage::Flag:
            drawFlag();
            stage_ = after(stage_);
            break;
        case Stage::Placement:
        case Stage::Idle: break;
    }
    // These two are never shown, so nothing would ever empty their damage
    // lists: over hours of pictures they would only grow.
    pictures_.composed.clearDamage();
    source.clearDamage();
    return pending();
}

void PicturePreparation::blackenComposed(std::size_t pixels) {
    gfx::Bitmap& composed = pictures_.composed;
    const int end = std::min(request_.height, composed.height());
    const int rows = std::min(rowsFor(pixels, request_.width), end - nextRow_);
    composed.fill({0, nextRow_, request_.width, nextRow_ + rows}, gfx::kBlack);
    nextRow_ += rows;
    if (nextRow_ >= end) {
        stage_ = after(stage_);
        nextRow_ = 0;
    }
}

void PicturePreparation::stretchBand(std::size_t pixels) {
    gfx::Bitmap& composed = pictures_.composed;
    const int end = std::min(request_.height, composed.height());
    const int rows = std::min(rowsFor(pixels, request_.width), end - nextRow_);
    composed.stretchFrom(pictures_.source, {0, 0, request_.width, request_.height},
                         {0, nextRow_, request_.width, nextRow_ + rows});
    nextRow_ += rows;
    if (nextRow_ >= end) {
        stage_ = after(stage_);
        nextRow_ = 0;
    }
}

const gfx::Resampler& PicturePreparation::resampler() {
    const int w = request_.width;
    const int h = request_.height;
    const gfx::Rect placed = request_.layout == Layout::Cover
                                 ? gfx::coveringRect(kSourceWidth, kSourceHeight, w, h)
                                 : gfx::fittingRect(kSourceWidth, kSourceHeight, w, h);
    if (!resampler_ || !resampler_->sameGeometry(kSourceWidth, kSourceHeight, placed, w, h))
        resampler_.emplace(kSourceWidth, kSourceHeight, placed, w, h);
    return *resampler_;
}

void PicturePreparation::resampleBand(std::size_t pixels) {
    gfx::Bitmap& composed = pictures_.composed;
    const int end = std::min(request_.height, composed.height());
    const int rows = std::min(rowsFor(pixels / resampleCost(), request_.width), end - nextRow_);
    const gfx::Resampler& scaler = resampler();
    blackenAround(composed, scaler.covered(), nextRow_, nextRow_ + rows);
    scaler.draw(pictures_.source, composed, nextRow_, nextRow_ + rows);
    nextRow_ += rows;
    if (nextRow_ >= end) {
        stage_ = after(stage_);
        nextRow_ = 0;
    }
}

void PicturePreparation::drawFlag() {
    const Point at = flagPositionOn(request_.width, request_.height);
    const gfx::Rect frame{0, 0, kFlagFrameWidth, kFlagFrameHeight};
    pictures_.composed.copyFrom(pictures_.flags, frame, frame.offset(at.x, at.y));
}

void PicturePreparation::complete(RandomSource& random) {
    try {
        while (advance(SIZE_MAX)) {
        }
    } catch (...) {
        abandon();
        throw;
    }
    if (!request_.path.empty() && request_.layout == Layout::AtRandom) {
        const int x = random.draw(request_.width - kBasePictureWidth);
        const int y = random.draw(request_.height - kBasePictureHeight);
        pictures_.composed.copyFrom(pictures_.source,
                                    {0, 0, kBasePictureWidth, kBasePictureHeight},
                                    {x, y, x + kBasePictureWidth, y + kBasePictureHeight});
        if (request_.flag) drawFlag();
        pictures_.composed.clearDamage();
    }
    stage_ = Stage::Idle;
}

void PicturePreparation::abandon() {
    stage_ = Stage::Idle;
    nextRow_ = 0;
}
