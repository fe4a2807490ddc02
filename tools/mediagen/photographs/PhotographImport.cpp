#include "tools/mediagen/photographs/PhotographImport.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "tools/mediagen/core/ImportError.h"
#include "tools/mediagen/imaging/Reduce.h"
#include "tools/mediagen/imaging/SourcePicture.h"
#include "tools/mediagen/photographs/Crop.h"

namespace mediagen {

namespace {

bool isPhotographFile(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".jpg" || ext == ".jpeg" || ext == ".png";
}

std::set<std::string> photographFiles(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder))
        if (item.is_regular_file() && isPhotographFile(item.path())) names.insert(item.path().filename().string());
    return names;
}

// The folder and the manifest name the same twenty files.
void checkFolderMatches(const std::filesystem::path& folder, const std::vector<ManifestEntry>& entries) {
    const std::set<std::string> files = photographFiles(folder);
    if (files.size() != kPhotographCount)
        throw ImportError(folder.string(), "holds " + std::to_string(files.size()) +
                                               " photographs (JPEG or PNG files); the slideshow needs " +
                                               std::to_string(kPhotographCount));
    std::set<std::string> listed;
    for (const ManifestEntry& e : entries) listed.insert(e.file);
    for (const std::string& f : files)
        if (!listed.count(f)) throw ImportError(f, std::string("has no entry in ") + kManifestName);
    for (const ManifestEntry& e : entries)
        if (!files.count(e.file))
            throw ImportError(std::string(kManifestName) + " line " + std::to_string(e.line),
                              e.file + " is not in the folder (or is no JPEG or PNG file)");
}

}  // namespace

std::vector<Photograph> importPhotographs(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw ImportError(folder.string(), "is no folder");
    std::vector<ManifestEntry> entries = readManifest(folder / kManifestName);
    checkFolderMatches(folder, entries);
    std::vector<Photograph> out;
    for (ManifestEntry& entry : entries) {
        const vips::VImage upright = readPhotograph(folder / entry.file);
        if (upright.width() < kPhotographWidth || upright.height() < kPhotographHeight)
            throw ImportError(entry.file, "is " + std::to_string(upright.width()) + " x " +
                                              std::to_string(upright.height()) + ", smaller than " +
                                              std::to_string(kPhotographWidth) + " x " +
                                              std::to_string(kPhotographHeight));
        const gfx::Rect part = cropRectangle(entry.crop, upright.width(), upright.height(), entry.file);
        const vips::VImage cropped = upright.extract_area(part.left, part.top, part.width(), part.height());
        // Reduced once, here: every medium made from it starts from these pixels.
        out.push_back(
            {reduce(cropped, kPhotographWidth, kPhotographHeight).copy_memory(), std::move(entry)});
    }
    return out;
}

}  // namespace mediagen
