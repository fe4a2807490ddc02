#include "toolkit/graphics/JpegDecoder.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "toolkit/graphics/FileBytes.h"

namespace gfx {
namespace {

// What libjpeg may allocate for one picture. A progressive picture keeps all
// its coefficients; one that would need more than this is refused instead
// of exhausting the memory of the process (a 32-bit one above all).
constexpr long kMaxDecoderMemory = 64L * 1024 * 1024;
// Every scan of a progressive picture goes over all its coefficients again;
// ordinary pictures have about ten. A file of thousands would take minutes.
constexpr int kMaxScans = 100;

// libjpeg reports errors through a callback that must not return. We jump
// back to the guarded call with longjmp and throw from there, so no C++
// exception ever crosses libjpeg's C frames and no destructor is skipped.
struct ErrorHandler {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void failWith(j_common_ptr info, const char* message) {
    auto* handler = reinterpret_cast<ErrorHandler*>(info->err);
    std::snprintf(handler->message, sizeof handler->message, "%s", message);
    std::longjmp(handler->jump, 1);
}

extern "C" void failDecoding(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    failWith(info, message);
}

// A warning means corrupt or missing data (a truncated file among them);
// we refuse such a picture rather than show it half grey.
extern "C" void failOnWarning(j_common_ptr info, int level) {
    if (level < 0) failDecoding(info);
}

extern "C" void limitScans(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans)
        failWith(info, "too many scans");
}

class Decompressor {
public:
    Decompressor() {
        info_.err = jpeg_std_error(&error_.manager);
        error_.manager.error_exit = failDecoding;
        error_.manager.emit_message = failOnWarning;
        guard([&] { jpeg_create_decompress(&info_); });
        created_ = true;
        info_.mem->max_memory_to_use = kMaxDecoderMemory;
        progress_.progress_monitor = limitScans;
        info_.progress = &progress_;
    }
    ~Decompressor() {
        if (created_) jpeg_destroy_decompress(&info_);
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    Bitmap decode(const std::vector<unsigned char>& bytes, int maxWidth, int maxHeight) {
        if (bytes.empty()) throw std::runtime_error("empty JPEG file");
        guard([&] {
            jpeg_mem_src(&info_, bytes.data(), static_cast<unsigned long>(bytes.size()));
            jpeg_read_header(&info_, TRUE);
            // Our pixel layout in memory is B, G, R, unused.
            info_.out_color_space = JCS_EXT_BGRX;
            jpeg_start_decompress(&info_);
        });
        const int width = std::min(static_cast<int>(info_.output_width), maxWidth);
        const int height = std::min(static_cast<int>(info_.output_height), maxHeight);
        if (width < static_cast<int>(info_.output_width)) cropColumns(width);
        // Cropping keeps whole blocks: the decoded rows may be wider than the corner.
        std::vector<Pixel> wideRow;
        if (static_cast<int>(info_.output_width) > width) wideRow.resize(info_.output_width);

        Bitmap picture(width, height);
        for (int y = 0; y < height; ++y) {
            Pixel* target = wideRow.empty() ? picture.row(y) : wideRow.data();
            JSAMPROW row = reinterpret_cast<JSAMPROW>(target);
            guard([&] { jpeg_read_scanlines(&info_, &row, 1); });
            if (!wideRow.empty()) std::copy_n(wideRow.data(), width, picture.row(y));
            clearUnusedByte(picture.row(y), width);
        }
        if (height == static_cast<int>(info_.output_height))
            guard([&] { jpeg_finish_decompress(&info_); });
        else
            jpeg_abort_decompress(&info_);  // the rows below the corner are never read
        picture.clearDamage();
        return picture;
    }

private:
    // One block column more than the corner: smoothing the colours of the
    // last column looks at the next, and the corner stays as in the whole.
    void cropColumns(int width) {
        const long blockColumn = long{info_.max_h_samp_factor} * info_.min_DCT_scaled_size;
        JDIMENSION left = 0;
        JDIMENSION columns =
            static_cast<JDIMENSION>(std::min<long>(width + blockColumn, info_.output_width));
        guard([&] { jpeg_crop_scanline(&info_, &left, &columns); });
    }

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
    jpeg_progress_mgr progress_{};
    bool created_ = false;
};

}  // namespace

Bitmap decodeJpeg(const std::vector<unsigned char>& bytes, int maxWidth, int maxHeight) {
    return Decompressor().decode(bytes, maxWidth, maxHeight);
}

Bitmap decodeJpegFile(const std::string& path, int maxWidth, int maxHeight) {
    return decodeJpeg(readFileBytes(path), maxWidth, maxHeight);
}

}  // namespace gfx
