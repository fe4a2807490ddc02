// The saver's decoder of its temporary photograph files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "saver/transitions/JpegPictureDecoder.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes committedPhotograph() {
    std::ifstream file(std::string(QV_SOURCE_DIR) + "/saver/resources/IMAGE1.jpg",
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string writeTemporary(const std::string& name, const Bytes& bytes) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Found by fuzzing: a file of a few hundred bytes claiming 65000 x 65000
// pixels made the decoder ask for 17 GB before reading any of them.
TEST(PictureDecoder, APhotographClaimingAHugeSizeIsRefusedWithoutItsMemory) {
    Bytes photo = committedPhotograph();
    ASSERT_GT(photo.size(), 1000u);
    JpegPictureDecoder decoder;
    const std::string plain = writeTemporary("decoder-plain.jpg", photo);
    const gfx::Bitmap decoded = decoder.decode(plain);
    EXPECT_EQ(decoded.width(), kSourceWidth);
    EXPECT_EQ(decoded.height(), kSourceHeight);

    const Bytes frameHeader{0xFF, 0xC0};
    const auto frame =
        std::search(photo.begin(), photo.end(), frameHeader.begin(), frameHeader.end());
    ASSERT_NE(frame, photo.end());
    for (int i = 5; i < 9; ++i) frame[i] = 0xFD;  // height and width 65021
    const std::string huge = writeTemporary("decoder-huge.jpg", photo);
    EXPECT_THROW(decoder.decode(huge), std::runtime_error);
    std::remove(plain.c_str());
    std::remove(huge.c_str());
}

}  // namespace
