#pragma once

#include "saver/transitions/TransitionEngine.h"

// The saver's decoder of its temporary JPEG files.
class JpegPictureDecoder : public PictureDecoder {
public:
    gfx::Bitmap decode(const std::string& path) override;
};
