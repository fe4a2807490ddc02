#include "tools/importcheck/AllowedImports.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

constexpr char kListSuffix[] = ".txt";

// Windows matches DLL names without regard to case.
std::string dllKey(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string trimmed(const std::string& line) {
    const std::string blanks = " \t\r";
    const auto first = line.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

}  // namespace

AllowedImports AllowedImports::fromFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("no folder of allowed imports at " + folder.string());
    AllowedImports allowed;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || !file.ends_with(kListSuffix)) continue;
        const std::string dll = file.substr(0, file.size() - (sizeof kListSuffix - 1));
        allowed.symbolsByDll_[dllKey(dll)];  // a DLL may be allowed with no function yet
        std::ifstream list(entry.path());
        for (std::string line; std::getline(list, line);) {
            const std::string symbol = trimmed(line.substr(0, line.find('#')));
            if (!symbol.empty()) allowed.allow(dll, symbol);
        }
    }
    return allowed;
}

void AllowedImports::allow(const std::string& dll, const std::string& symbol) {
    symbolsByDll_[dllKey(dll)].insert(symbol);
}

bool AllowedImports::knowsDll(const std::string& dll) const {
    return symbolsByDll_.contains(dllKey(dll));
}

bool AllowedImports::allows(const std::string& dll, const std::string& symbol) const {
    const auto found = symbolsByDll_.find(dllKey(dll));
    return found != symbolsByDll_.end() && found->second.contains(symbol);
}
