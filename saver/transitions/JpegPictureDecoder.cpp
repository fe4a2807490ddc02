#include "saver/transitions/JpegPictureDecoder.h"

#include "toolkit/graphics/JpegDecoder.h"

// Only the source picture's 1024 x 768 of a photograph are ever shown: a
// larger file is decoded no further.
gfx::Bitmap JpegPictureDecoder::decode(const std::string& path) {
    return gfx::decodeJpegFile(path, kSourceWidth, kSourceHeight);
}
