#include "tools/mediagen/writers/JpegWriter.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace mediagen {

namespace {

constexpr int kLowestQuality = 30;
constexpr int kHighestQuality = 95;

[[noreturn]] void throwJpegError(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    throw std::runtime_error(std::string("JPEG encoding failed: ") + message);
}

struct Compressor {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;

    Compressor() {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = throwJpegError;
        jpeg_create_compress(&info);
    }
    ~Compressor() {
        jpeg_destroy_compress(&info);
        std::free(buffer);
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
};

}  // namespace

Bytes jpeg(const vips::VImage& picture, int quality) {
    if (picture.bands() != 3 || picture.format() != VIPS_FORMAT_UCHAR)
        throw std::logic_error("jpeg wants an 8-bit RGB image");
    // Its rows as they lie in memory, R, G, B a pixel: what libjpeg reads.
    const vips::VImage pixels = picture.copy_memory();
    const auto* rgb = static_cast<const JSAMPLE*>(pixels.data());
    const std::size_t stride = static_cast<std::size_t>(pixels.width()) * 3;
    Compressor c;
    jpeg_mem_dest(&c.info, &c.buffer, &c.size);
    c.info.image_width = static_cast<JDIMENSION>(pixels.width());
    c.info.image_height = static_cast<JDIMENSION>(pixels.height());
    c.info.input_components = 3;
    c.info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c.info);
    jpeg_set_quality(&c.info, quality, TRUE);
    c.info.optimize_coding = TRUE;
    c.info.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&c.info, TRUE);
    while (c.info.next_scanline < c.info.image_height) {
        // libjpeg only reads the rows it is given, though its type says otherwise.
        JSAMPROW rows[1] = {const_cast<JSAMPLE*>(rgb + c.info.next_scanline * stride)};
        jpeg_write_scanlines(&c.info, rows, 1);
    }
    jpeg_finish_compress(&c.info);
    return Bytes(c.buffer, c.buffer + c.size);
}

FittedJpeg jpegWithin(const vips::VImage& picture, std::size_t minBytes, std::size_t maxBytes) {
    // File size grows with quality, so a binary search finds the best fit.
    int lo = kLowestQuality;
    int hi = kHighestQuality;
    // Rendered once for all the qualities tried.
    const vips::VImage pixels = picture.copy_memory();
    Bytes best = jpeg(pixels, lo);
    if (best.size() > maxBytes) throw std::runtime_error("too detailed: even at quality " + std::to_string(kLowestQuality) + " its JPEG is larger than " + std::to_string(maxBytes) + " bytes");
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        Bytes candidate = jpeg(pixels, mid);
        if (candidate.size() <= maxBytes) {
            lo = mid;
            best = std::move(candidate);
        } else {
            hi = mid - 1;
        }
    }
    if (best.size() < minBytes) throw std::runtime_error("too plain: even at quality " + std::to_string(kHighestQuality) + " its JPEG is smaller than " + std::to_string(minBytes) + " bytes");
    return {std::move(best), lo};
}

}  // namespace mediagen
