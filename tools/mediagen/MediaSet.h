#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/mediagen/core/Bytes.h"

namespace mediagen {

// One generated file, by its path from the top of the source tree.
struct MediaFile {
    MediaFile(std::string path, Bytes bytes, std::string note = {})
        : path(std::move(path)), bytes(std::move(bytes)), note(std::move(note)) {}

    std::string path;
    Bytes bytes;
    std::string note;  // for the maker's eyes: a photograph's JPEG quality
};

// Where the product's own twenty photographs, their manifest and credits lie.
inline constexpr char kPhotographsFolder[] = "photographs";

// Every stored medium that shows or credits the photographs, made from the
// twenty of a folder (see importPhotographs): IMAGEn, MINIn, PREVL, PREVS,
// the Services and installer pictures that hold a photograph, and the
// credits of the release's read-me. Throws ImportError, naming the file,
// for a folder that cannot be imported or a photograph no JPEG quality fits.
std::vector<MediaFile> photographMedia(const std::filesystem::path& folder);

// Every stored medium of the product, made afresh from the photographs of
// <sourceRoot>/photographs: the media above, the flag, icons, dialog and
// sign-up pictures and songs, and the contact sheet. The same sources give
// the same bytes every time, on any machine.
//
// Both begin by setting up the libraries for the whole process
// (startImaging), before any of them is used.
std::vector<MediaFile> generateMedia(const std::filesystem::path& sourceRoot);

}  // namespace mediagen
