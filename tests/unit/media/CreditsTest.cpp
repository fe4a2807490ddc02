// Every photograph is credited, with its author (or that the source recorded
// none) and its licence, wherever the product's users read about it: the
// README and the release's read-me, made from the photographs' manifest.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/media/MediaFiles.h"

namespace mediatest {
namespace {

struct Credit {
    std::string file, subject, author, source, licence;
};

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string f;
    while (std::getline(in, f, '\t')) out.push_back(f);
    return out;
}

std::vector<Credit> manifest() {
    const Bytes b = readCommitted("photographs/manifest.tsv");
    std::stringstream in(std::string(b.begin(), b.end()));
    std::string line;
    std::getline(in, line);  // the columns' names
    std::vector<Credit> credits;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = fields(line);
        if (f.size() == 6) credits.push_back({f[0], f[2], f[3], f[4], f[5]});
    }
    return credits;
}

std::string text(const std::string& path) {
    const Bytes b = readCommitted(path);
    return std::string(b.begin(), b.end());
}

// Words wrapped onto lines as if they stood on one.
std::string unwrapped(std::string s) {
    std::string out;
    bool space = false;
    for (char c : s) {
        if (c == '\n' || c == '\r' || c == ' ') {
            space = true;
            continue;
        }
        if (space && !out.empty()) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

TEST(Credits, TheManifestCreditsTwentyPhotographs) { EXPECT_EQ(manifest().size(), 20u); }

TEST(Credits, TheReadMeCreditsEveryPhotographsAuthorAndLicence) {
    const std::string credits = unwrapped(text("release/Credits.txt"));
    for (const Credit& c : manifest()) {
        const bool attribution = c.licence.rfind("CC BY", 0) == 0;
        const std::string author = c.author == "not recorded by the source"
                                       ? "author not recorded by the source, from " + c.source
                                       : "by " + c.author + (attribution ? ", from " + c.source : "");
        EXPECT_NE(credits.find(c.subject + " " + author + "; licence: " + c.licence), std::string::npos) << c.file;
        if (attribution) {
            const std::size_t at = credits.find(c.subject);
            EXPECT_NE(credits.find("https://creativecommons.org/licenses/by/4.0/); changed: cropped and reduced", at),
                      std::string::npos)
                << c.file << ": CC BY asks for the licence's link and a note of the change";
        }
    }
    EXPECT_NE(text("release/ReadMe.txt.in").find("@QV_PHOTO_CREDITS@"), std::string::npos)
        << "the release's read-me leaves the credits out";
}

TEST(Credits, TheReadmeCreditsEveryPhotographsAuthorAndLicence) {
    const std::string readme = text("README.md");
    for (const Credit& c : manifest()) {
        const std::string author = c.author == "not recorded by the source"
                                       ? "not recorded by the source (" + c.source + ")"
                                       : c.author;
        EXPECT_NE(readme.find("| " + c.subject + " | " + author + " | " + c.licence + " |"), std::string::npos)
            << c.file;
    }
}

}  // namespace
}  // namespace mediatest
