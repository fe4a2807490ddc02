#pragma once

#include <string>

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

// Where frame 1 of the flag lands on a screen of this size.
constexpr Point flagPositionOn(int screenWidth, int screenHeight) {
    return {screenWidth - 220, screenHeight - 150};
}
