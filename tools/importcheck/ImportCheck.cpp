#include "tools/importcheck/ImportCheck.h"

#include <set>

namespace {

std::string text(pe::Version version) {
    return std::to_string(version.major) + "." + std::to_string(version.minor);
}

void checkVersion(const char* what, pe::Version version, pe::Version newest,
                  std::vector<std::string>& problems) {
    if (version > newest)
        problems.push_back(std::string(what) + " version " + text(version) + " is above " +
                           text(newest));
}

}  // namespace

std::vector<std::string> loaderProblems(const pe::Image& image, const AllowedImports& allowed,
                                        pe::Version newest) {
    std::vector<std::string> problems;
    checkVersion("operating system", image.operatingSystem, newest, problems);
    checkVersion("subsystem", image.subsystem, newest, problems);
    std::set<std::string> unknownDlls;
    for (const pe::Import& import : image.imports) {
        if (!allowed.knowsDll(import.dll)) {
            if (unknownDlls.insert(import.dll).second)
                problems.push_back(import.dll + ": not among the reviewed DLLs of Windows");
        } else if (!allowed.allows(import.dll, import.symbol)) {
            problems.push_back(import.dll + "!" + import.symbol +
                               (import.delayLoaded ? " (delay-loaded)" : "") +
                               ": not among the reviewed imports");
        }
    }
    return problems;
}
