#include "saver/transitions/JpegPictureDecoder.h"

#include "toolkit/graphics/JpegDecoder.h"

gfx::Bitmap JpegPictureDecoder::decode(const std::string& path) { return gfx::decodeJpegFile(path); }
