#include "tests/win/support/JpegFixtures.h"

// clang-format off
#include <cstdio>  // before libjpeg's header, which uses FILE without it
#include <jpeglib.h>
// clang-format on

#include <cstdlib>
#include <stdexcept>

namespace bench {

namespace {

// The compressor fails only on misuse: a test fixture that cannot be made
// ends the test program loudly.
extern "C" void failEncoding(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    std::fprintf(stderr, "JPEG fixture: %s\n", message);
    std::abort();
}

}  // namespace

std::vector<unsigned char> encodeJpeg(const SolidJpeg& picture) {
    jpeg_compress_struct info = {};
    jpeg_error_mgr errors = {};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = failEncoding;
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = picture.greyscale ? 1 : 3;
    info.in_color_space = picture.greyscale ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (picture.progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);

    std::vector<unsigned char> row;
    for (int x = 0; x < picture.width; ++x) {
        row.push_back(static_cast<unsigned char>(gfx::redOf(picture.colour)));
        if (picture.greyscale) continue;
        row.push_back(static_cast<unsigned char>(gfx::greenOf(picture.colour)));
        row.push_back(static_cast<unsigned char>(gfx::blueOf(picture.colour)));
    }
    JSAMPROW rows[1] = {row.data()};
    while (info.next_scanline < info.image_height) jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    std::vector<unsigned char> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

}  // namespace bench
