// mediagen [SOURCE-ROOT]: makes every stored medium of the product from the
// photographs in SOURCE-ROOT/photographs (by default the current folder's)
// and writes each at its path below SOURCE-ROOT.
// mediagen --photographs FOLDER OUTPUT-ROOT: makes only the media that show
// or credit the photographs, from the twenty in FOLDER, below OUTPUT-ROOT.
// Nothing is written unless every photograph could be imported.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/mediagen/MediaSet.h"

namespace {

void writeFile(const std::filesystem::path& path, const mediagen::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void writeAll(const std::filesystem::path& root, const std::vector<mediagen::MediaFile>& files) {
    for (const mediagen::MediaFile& file : files) {
        writeFile(root / file.path, file.bytes);
        std::printf("%8zu  %s%s%s\n", file.bytes.size(), file.path.c_str(), file.note.empty() ? "" : "  ",
                    file.note.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 4 && std::string(argv[1]) == "--photographs") {
            writeAll(argv[3], mediagen::photographMedia(argv[2]));
            return 0;
        }
        if (argc > 2) {
            std::fprintf(stderr, "usage: mediagen [SOURCE-ROOT] | mediagen --photographs FOLDER OUTPUT-ROOT\n");
            return 2;
        }
        const std::filesystem::path root = argc > 1 ? argv[1] : ".";
        writeAll(root, mediagen::generateMedia(root));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mediagen: %s\n", e.what());
        return 1;
    }
}
