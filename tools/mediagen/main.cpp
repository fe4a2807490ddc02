// mediagen [OUTPUT-ROOT]: writes every stored medium below OUTPUT-ROOT (by
// default the current folder), at its path in the source tree.
// mediagen --preview N FILE.png: renders photograph N alone, for tuning a scene.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/mediagen/MediaSet.h"
#include "tools/mediagen/scenes/Photographs.h"
#include "tools/mediagen/writers/PngWriter.h"

namespace {

void writeFile(const std::filesystem::path& path, const mediagen::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

int preview(int number, const std::string& file) {
    const auto& all = mediagen::photographs();
    if (number < 1 || number > static_cast<int>(all.size())) {
        std::fprintf(stderr, "no photograph %d\n", number);
        return 2;
    }
    writeFile(file, mediagen::png(all[static_cast<std::size_t>(number - 1)]()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 4 && std::string(argv[1]) == "--preview") return preview(std::atoi(argv[2]), argv[3]);
        const std::filesystem::path root = argc > 1 ? argv[1] : ".";
        for (const mediagen::MediaFile& file : mediagen::generateMedia()) {
            writeFile(root / file.path, file.bytes);
            std::printf("%8zu  %s\n", file.bytes.size(), file.path.c_str());
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mediagen: %s\n", e.what());
        return 1;
    }
}
