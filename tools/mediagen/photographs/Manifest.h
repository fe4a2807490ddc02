#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mediagen {

inline constexpr int kPhotographCount = 20;
inline constexpr char kManifestName[] = "manifest.tsv";
// The manifest's first line, naming its tab-separated columns.
inline constexpr char kManifestHeader[] = "file\tcrop\tsubject\tauthor\tsource\tlicence";
// What the author column says where the source recorded nobody.
inline constexpr char kAuthorNotRecorded[] = "not recorded by the source";

// Which 4:3 part of a photograph the slideshow shows, in the pixels of the
// upright picture: "centre" (the largest 4:3 part, centred), "focus X Y" (the
// largest, centred as near that point as the picture allows) or "X Y W H".
struct CropRule {
    enum class Kind { Centre, Focus, Rectangle };
    Kind kind = Kind::Centre;
    int x = 0, y = 0, width = 0, height = 0;
};

// One row of the manifest: a photograph, its crop and its credit.
struct ManifestEntry {
    std::string file;
    CropRule crop;
    std::string subject;
    std::string author;   // or kAuthorNotRecorded
    std::string source;   // where the photograph came from
    std::string licence;  // "public domain", "CC0 1.0", "CC BY 4.0", or the maker's own terms
    int line = 0;
};

// The manifest's twenty rows, in slideshow order. Blank lines and lines
// starting with '#' are skipped. Throws ImportError naming the manifest and
// the line for a missing column or credit, a crop it cannot read, a file
// named twice or with a folder in its name, and any count but twenty.
std::vector<ManifestEntry> readManifest(const std::filesystem::path& manifest);
std::vector<ManifestEntry> parseManifest(const std::string& text, const std::string& manifestName);

}  // namespace mediagen
