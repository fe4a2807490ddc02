#pragma once

// A photograph of the benchmarks' own, 1024 x 768 like those the saver
// stores, written once into the temporary folder and removed at the end: the
// figures of decoding and preparing a picture must not change when the
// photographs the product ships do.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "saver/transitions/SaverPictures.h"
#include "tools/mediagen/writers/JpegWriter.h"

namespace effectbench {

class BenchPhotograph {
public:
    BenchPhotograph()
        : path_(std::filesystem::temp_directory_path() /
                ("qv-bench-photograph-" + std::to_string(getpid()) + ".jpg")) {
        const mediagen::Bytes bytes = mediagen::jpeg(landscape(), kQuality);
        std::ofstream file(path_, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file) throw std::runtime_error("cannot write " + path_.string());
    }
    BenchPhotograph(const BenchPhotograph&) = delete;
    BenchPhotograph& operator=(const BenchPhotograph&) = delete;
    ~BenchPhotograph() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    std::string path() const { return path_.string(); }

private:
    static constexpr int kQuality = 85;

    // Sky, hills and a grain of noise: about as much detail for the decoder
    // as the photographs the saver ships (some 90 KB at this quality).
    static gfx::Bitmap landscape() {
        gfx::Bitmap picture(kSourceWidth, kSourceHeight);
        std::uint32_t state = 0x2545F491u;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                const int grain = static_cast<int>(state % 13) - 6;
                const double hill = 450 + 60 * std::sin(x / 97.0) + 25 * std::sin(x / 23.0);
                const bool ground = y > hill;
                const int r = (ground ? 60 + y / 8 : 90 + y / 5) + grain;
                const int g = (ground ? 110 + (x / 16) % 40 : 140 + y / 6) + grain;
                const int b = (ground ? 40 : 230 - y / 10) + grain;
                picture.setPixel(
                    x, y,
                    gfx::rgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)));
            }
        }
        return picture;
    }

    std::filesystem::path path_;
};

}  // namespace effectbench
