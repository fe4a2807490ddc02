#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "saver/settings/Settings.h"
#include "saver/transitions/RandomSource.h"
#include "saver/transitions/SaverPictures.h"
#include "toolkit/graphics/Resampler.h"

// Lays out the next photograph in the composed picture (decode, black, stretch
// or place, flag) as a series of bounded slices, so that most of it can be
// done while the current picture stands and the composed picture is idle.
// The random placement alone waits for complete(): its two draws must come
// exactly where the start operation has always made them, between the
// effect's own draws.
//
// One preparation belongs to one set of pictures; it keeps no picture of its
// own, so preparing ahead costs no memory.
class PicturePreparation {
public:
    PicturePreparation(SaverPictures& pictures, const Settings& settings, PictureDecoder& decoder);

    // Starts over for the photograph at path (empty: black, with the flag).
    void begin(const std::string& path);
    // Whether the work begun is for this path on this screen with today's settings.
    bool isFor(const std::string& path) const;
    // Whether slices of work are left before complete().
    bool pending() const;
    // Does the next slice, about `pixels` pixels of drawing (a decode is one
    // slice); returns pending(). Decoding errors pass through.
    bool advance(std::size_t pixels);
    // Does what is left, then the random placement and its flag. Decoding
    // errors pass through, leaving nothing begun.
    void complete(RandomSource& random);
    // Forgets the work begun.
    void abandon();

private:
    enum class Stage { Idle, ComposedBlack, SourceBlack, Decode, Layout, Flag, Placement };
    // Stretch pulls the photograph to the screen's shape; Cover and Fit keep
    // its proportions, smoothly scaled.
    enum class Layout { Stretch, Cover, Fit, Plain, AtRandom };
    struct Request {
        std::string path;
        int width = 0;
        int height = 0;
        Layout layout = Layout::Stretch;
        bool flag = false;
        bool operator==(const Request&) const = default;
    };

    Request requestFor(const std::string& path) const;
    void blackenComposed(std::size_t pixels);
    void stretchBand(std::size_t pixels);
    void resampleBand(std::size_t pixels);
    // The scaler for this request's screen, made again only for another size.
    const gfx::Resampler& resampler();
    void drawFlag();
    // The next stage with work to do after `stage`, for this request.
    Stage after(Stage stage) const;

    SaverPictures& pictures_;
    const Settings& settings_;
    PictureDecoder& decoder_;
    Request request_;
    Stage stage_ = Stage::Idle;
    int nextRow_ = 0;
    std::optional<gfx::Resampler> resampler_;
};
