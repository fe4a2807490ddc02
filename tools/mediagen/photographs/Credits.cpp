#include "tools/mediagen/photographs/Credits.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace mediagen {

namespace {

constexpr std::size_t kLineWidth = 76;

std::string lowered(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool asksForAttribution(const std::string& licence) { return lowered(licence).rfind("cc by", 0) == 0; }

// Words filled into lines of at most kLineWidth characters, each line
// starting with the indent.
void wrapped(std::ostringstream& out, const std::string& text, const std::string& indent) {
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        if (!line.empty() && indent.size() + line.size() + 1 + word.size() > kLineWidth) {
            out << indent << line << '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out << indent << line << '\n';
}

}  // namespace

std::string licenceLink(const std::string& licence) {
    const std::string l = lowered(licence);
    if (l == "cc0 1.0") return "https://creativecommons.org/publicdomain/zero/1.0/";
    if (l.rfind("cc by", 0) != 0) return "";
    const std::size_t space = l.find(' ', 3);
    if (space == std::string::npos) return "";
    const std::string kind = l.substr(3, space - 3);  // "by", "by-sa", ...
    const std::string version = l.substr(space + 1);
    if (version.empty() || version.find_first_not_of("0123456789.") != std::string::npos) return "";
    return "https://creativecommons.org/licenses/" + kind + "/" + version + "/";
}

std::string creditedAuthor(const ManifestEntry& entry) {
    if (entry.author == kAuthorNotRecorded) return "author not recorded by the source, from " + entry.source;
    // Attribution licences ask for the source as well.
    if (asksForAttribution(entry.licence)) return "by " + entry.author + ", from " + entry.source;
    return "by " + entry.author;
}

std::string creditsText(const std::vector<ManifestEntry>& entries) {
    std::ostringstream out;
    wrapped(out,
            "The twenty photographs are the work of several photographers, and each is used under the licence "
            "given with it. For the screensaver every one was cropped to 4:3 and reduced to 1024 x 768 pixels.",
            "");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ManifestEntry& e = entries[i];
        out << '\n';
        const std::string number = std::to_string(i + 1);
        out << std::string(2 - std::min<std::size_t>(2, number.size()), ' ') << number << ". " << e.subject << '\n';
        std::string credit = creditedAuthor(e) + "; licence: " + e.licence;
        const std::string link = licenceLink(e.licence);
        if (!link.empty()) credit += " (" + link + ")";
        if (asksForAttribution(e.licence)) credit += "; changed: cropped and reduced";
        wrapped(out, credit, "    ");
    }
    return out.str();
}

}  // namespace mediagen
