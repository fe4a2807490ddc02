#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

// A program under Wine as Linux sees it, through its /proc entry on drive Z:.
// Its counters there are the whole truth: Wine's GetProcessTimes for another
// process misses most of its CPU time, and it keeps no private bytes.
class LinuxProcess {
public:
    // The running process whose first arguments are these (Wine gives a
    // program its Windows command line as its Linux one; compared without
    // regard to case); nothing if none runs, or outside Wine.
    static std::optional<LinuxProcess> find(const std::vector<std::string>& arguments);

    // User and kernel time of the whole process so far.
    double cpuSeconds() const;
    // Its resident anonymous memory, which holds whatever it allocates.
    double residentAnonymousBytes() const;

private:
    explicit LinuxProcess(std::string folder) : folder_(std::move(folder)) {}

    std::string folder_;
};

}  // namespace bench
