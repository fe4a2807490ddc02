// importcheck <folder of allowed imports> <program>...
// Fails when a program would not load on the Windows the lists describe.
#include <fstream>
#include <iostream>
#include <iterator>

#include "tools/importcheck/ImportCheck.h"

namespace {

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Prints the program's verdict; true when it is clean.
bool checkProgram(const std::string& path, const AllowedImports& allowed) {
    const pe::Image image = pe::readImage(fileBytes(path));
    const std::vector<std::string> problems = loaderProblems(image, allowed);
    if (problems.empty()) {
        std::cout << path << ": clean, " << image.imports.size() << " imports\n";
        return true;
    }
    for (const std::string& problem : problems) std::cout << path << ": " << problem << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: importcheck <folder of allowed imports> <program>...\n";
        return 2;
    }
    try {
        const AllowedImports allowed = AllowedImports::fromFolder(argv[1]);
        bool clean = true;
        for (int i = 2; i < argc; ++i) clean = checkProgram(argv[i], allowed) && clean;
        if (!clean)
            std::cout << "An import joins the lists in " << argv[1]
                      << " only once the oldest Windows they describe is known to have it.\n";
        return clean ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "importcheck: " << error.what() << "\n";
        return 1;
    }
}
