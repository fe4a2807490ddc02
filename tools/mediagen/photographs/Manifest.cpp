#include "tools/mediagen/photographs/Manifest.h"

#include <fstream>
#include <set>
#include <sstream>
#include <iterator>

#include "tools/mediagen/core/ImportError.h"

namespace mediagen {

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

std::string trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \r") - first + 1);
}

bool readNumbers(std::istringstream& in, std::initializer_list<int*> into) {
    for (int* n : into)
        if (!(in >> *n) || *n < 0) return false;
    std::string rest;
    return !(in >> rest);
}

CropRule parseCrop(const std::string& text, const std::string& where) {
    std::istringstream in(text);
    std::string first;
    in >> first;
    CropRule rule;
    if (first == "centre" || first == "center") {
        std::string rest;
        if (!(in >> rest)) return rule;
    } else if (first == "focus") {
        rule.kind = CropRule::Kind::Focus;
        if (readNumbers(in, {&rule.x, &rule.y})) return rule;
    } else {
        rule.kind = CropRule::Kind::Rectangle;
        std::istringstream all(text);
        if (readNumbers(all, {&rule.x, &rule.y, &rule.width, &rule.height})) return rule;
    }
    throw ImportError(where, "crop \"" + text + "\" is none of \"centre\", \"focus X Y\" and \"X Y WIDTH HEIGHT\"");
}

}  // namespace

std::vector<ManifestEntry> parseManifest(const std::string& text, const std::string& manifestName) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool sawHeader = false;
    std::vector<ManifestEntry> entries;
    std::set<std::string> files;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (trimmed(line).empty() || line[0] == '#') continue;
        const std::string where = manifestName + " line " + std::to_string(number);
        if (!sawHeader) {
            if (line != kManifestHeader)
                throw ImportError(where, "the first line must name the columns: file, crop, subject, author, source, "
                                         "licence (separated by tabs)");
            sawHeader = true;
            continue;
        }
        std::vector<std::string> fields = splitTabs(line);
        if (fields.size() != 6)
            throw ImportError(where, "has " + std::to_string(fields.size()) + " columns, not 6 (separated by tabs)");
        for (std::string& f : fields) f = trimmed(f);
        static const char* const names[] = {"file", "crop", "subject", "author", "source", "licence"};
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].empty()) throw ImportError(where, std::string("gives no ") + names[i]);
        ManifestEntry entry{fields[0], parseCrop(fields[1], where), fields[2], fields[3], fields[4], fields[5], number};
        if (entry.file.find_first_of("/\\:") != std::string::npos || entry.file == "." || entry.file == "..")
            throw ImportError(where, "\"" + entry.file + "\" is not a plain file name in the manifest's folder");
        if (!files.insert(entry.file).second) throw ImportError(where, entry.file + " is listed twice");
        entries.push_back(std::move(entry));
    }
    if (!sawHeader) throw ImportError(manifestName, "is empty");
    if (entries.size() != kPhotographCount)
        throw ImportError(manifestName, "lists " + std::to_string(entries.size()) + " photographs; the slideshow needs " +
                                            std::to_string(kPhotographCount));
    return entries;
}

std::vector<ManifestEntry> readManifest(const std::filesystem::path& manifest) {
    std::ifstream in(manifest, std::ios::binary);
    if (!in) throw ImportError(manifest.string(), "cannot be opened (every folder of photographs needs one)");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parseManifest(text, manifest.filename().string());
}

}  // namespace mediagen
