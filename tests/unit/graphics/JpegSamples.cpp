#include "tests/unit/graphics/JpegSamples.h"

#include <cstdlib>

namespace {

constexpr unsigned kCmykBlack = 40;

J_COLOR_SPACE colourSpaceOf(int components) {
    switch (components) {
        case 1: return JCS_GRAYSCALE;
        case 4: return JCS_CMYK;
        default: return JCS_RGB;
    }
}

}  // namespace

std::vector<unsigned char> encodeJpeg(const JpegSample& sample, const SamplePixel& pixel) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(sample.width);
    info.image_height = static_cast<JDIMENSION>(sample.height);
    info.input_components = sample.components;
    info.in_color_space = colourSpaceOf(sample.components);
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, sample.quality, TRUE);
    if (sample.progressive) jpeg_simple_progression(&info);
    if (!sample.scanScript.empty()) {
        info.scan_info = sample.scanScript.data();
        info.num_scans = static_cast<int>(sample.scanScript.size());
    }
    info.arith_code = sample.arithmetic ? TRUE : FALSE;
    info.restart_in_rows = sample.restartRows;
    if (sample.fullChroma)
        for (int c = 0; c < info.num_components; ++c)
            info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(sample.width * sample.components));
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < sample.width; ++x) {
            const gfx::Pixel p = pixel(x, y);
            const unsigned channels[] = {gfx::redOf(p), gfx::greenOf(p), gfx::blueOf(p),
                                         kCmykBlack};
            for (int c = 0; c < sample.components; ++c)
                row[static_cast<std::size_t>(x * sample.components + c)] =
                    static_cast<unsigned char>(channels[c]);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<unsigned char> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}
