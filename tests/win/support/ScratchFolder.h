#pragma once

#include <map>
#include <string>

namespace bench {

// A temporary folder of one test, given to the program under test as its
// TMP and TEMP; removed with everything in it when the test ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // With a final backslash.
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }
    std::map<std::string, std::string> asTemporaryFolder() const {
        return {{"TMP", path_}, {"TEMP", path_}};
    }

private:
    std::string path_;
};

// The committed copy of a stored medium, from the source tree.
std::string sourceFile(const std::string& relativePath);

}  // namespace bench
