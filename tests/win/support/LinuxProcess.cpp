#include "tests/win/support/LinuxProcess.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "toolkit/win32/Handles.h"

namespace bench {

namespace {

constexpr char kProcFolder[] = "Z:\\proc\\";

std::string readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Linux keeps the arguments one after the other, each ended by a NUL.
bool beginsWith(const std::string& commandLine, const std::vector<std::string>& arguments) {
    std::size_t at = 0;
    for (const std::string& argument : arguments) {
        const std::size_t end = commandLine.find('\0', at);
        if (end == std::string::npos || end - at != argument.size() ||
            _strnicmp(commandLine.c_str() + at, argument.c_str(), argument.size()) != 0)
            return false;
        at = end + 1;
    }
    return true;
}

}  // namespace

std::optional<LinuxProcess> LinuxProcess::find(const std::vector<std::string>& arguments) {
    WIN32_FIND_DATAA found;
    win::UniqueFind search(FindFirstFileA((std::string(kProcFolder) + "*").c_str(), &found));
    if (!search) return std::nullopt;
    do {
        const std::string name = found.cFileName;
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string folder = kProcFolder + name + "\\";
        std::ifstream commandLine(folder + "cmdline", std::ios::binary);
        std::ostringstream text;
        text << commandLine.rdbuf();
        if (beginsWith(text.str(), arguments)) return LinuxProcess(folder);
    } while (FindNextFileA(search.get(), &found));
    return std::nullopt;
}

double LinuxProcess::cpuSeconds() const {
    // Fields 14 and 15, utime and stime, in ticks of 1/100 s, counted after
    // the program name, which may hold blanks.
    const std::string stat = readWhole(folder_ + "stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    for (int field = 3; field < 14; ++field) fields >> skipped;
    double user = 0, kernel = 0;
    fields >> user >> kernel;
    return (user + kernel) / 100.0;
}

double LinuxProcess::residentAnonymousBytes() const {
    std::istringstream status(readWhole(folder_ + "status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0) return std::atof(line.c_str() + 8) * 1024.0;
    return 0;
}

}  // namespace bench
