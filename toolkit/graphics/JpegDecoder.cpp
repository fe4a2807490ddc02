#include "toolkit/graphics/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <stdexcept>

#include <jpeglib.h>

#include "toolkit/graphics/FileBytes.h"

namespace gfx {
namespace {

// libjpeg reports errors through a callback that must not return. We jump
// back to the guarded call with longjmp and throw from there, so no C++
// exception ever crosses libjpeg's C frames and no destructor is skipped.
struct ErrorHandler {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void failDecoding(j_common_ptr info) {
    auto* handler = reinterpret_cast<ErrorHandler*>(info->err);
    (*info->err->format_message)(info, handler->message);
    std::longjmp(handler->jump, 1);
}

// A warning means corrupt or missing data (a truncated file among them);
// we refuse such a picture rather than show it half grey.
extern "C" void failOnWarning(j_common_ptr info, int level) {
    if (level < 0) failDecoding(info);
}

class Decompressor {
public:
    Decompressor() {
        info_.err = jpeg_std_error(&error_.manager);
        error_.manager.error_exit = failDecoding;
        error_.manager.emit_message = failOnWarning;
        guard([&] { jpeg_create_decompress(&info_); });
        created_ = true;
    }
    ~Decompressor() {
        if (created_) jpeg_destroy_decompress(&info_);
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    Bitmap decode(const std::vector<unsigned char>& bytes) {
        if (bytes.empty()) throw std::runtime_error("empty JPEG file");
        guard([&] {
            jpeg_mem_src(&info_, bytes.data(), static_cast<unsigned long>(bytes.size()));
            jpeg_read_header(&info_, TRUE);
            // Our pixel layout in memory is B, G, R, unused.
            info_.out_color_space = JCS_EXT_BGRX;
            jpeg_start_decompress(&info_);
        });
        Bitmap picture(static_cast<int>(info_.output_width),
                       static_cast<int>(info_.output_height));
        while (info_.output_scanline < info_.output_height) {
            const int y = static_cast<int>(info_.output_scanline);
            JSAMPROW row = reinterpret_cast<JSAMPROW>(picture.row(y));
            guard([&] { jpeg_read_scanlines(&info_, &row, 1); });
            clearUnusedByte(picture.row(y), picture.width());
        }
        guard([&] { jpeg_finish_decompress(&info_); });
        picture.clearDamage();
        return picture;
    }

private:
    // Runs one libjpeg call; the lambdas hold no objects with destructors.
    template <typename Call>
    void guard(Call call) {
        if (setjmp(error_.jump) == 0) {
            call();
            return;
        }
        throw std::runtime_error(std::string("JPEG: ") + error_.message);
    }

    static void clearUnusedByte(Pixel* row, int width) {
        for (int x = 0; x < width; ++x) row[x] &= 0x00FFFFFFu;
    }

    jpeg_decompress_struct info_{};
    ErrorHandler error_{};
    bool created_ = false;
};

}  // namespace

Bitmap decodeJpeg(const std::vector<unsigned char>& bytes) { return Decompressor().decode(bytes); }

Bitmap decodeJpegFile(const std::string& path) { return decodeJpeg(readFileBytes(path)); }

}  // namespace gfx
