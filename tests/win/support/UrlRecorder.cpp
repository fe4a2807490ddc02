#include "tests/win/support/UrlRecorder.h"

#include "tests/win/support/Process.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/Wait.h"

namespace bench {

namespace {

// The shell reads this key only from HKEY_CLASSES_ROOT, not from the user's classes.
constexpr char kHandlerPath[] = "http\\shell\\open\\command";

std::string firstMissingKey(const std::string& path) {
    for (std::size_t end = path.find('\\');; end = path.find('\\', end + 1)) {
        const std::string key = path.substr(0, end);
        if (!RegistryProbe(key, HKEY_CLASSES_ROOT).keyExists()) return key;
        if (end == std::string::npos) return {};
    }
}

}  // namespace

UrlRecorder::UrlRecorder()
    : recordFile_(folder_.file("urls.txt")),
      command_(kHandlerPath, HKEY_CLASSES_ROOT),
      previousCommand_(command_.read("")),
      madeKey_(firstMissingKey(kHandlerPath)) {
    const std::string recorder = programFolder() + "url_recorder.exe";
    command_.write("", StoredValue::text("\"" + recorder + "\" \"" + recordFile_ + "\" \"%1\""));
}

UrlRecorder::~UrlRecorder() {
    if (!madeKey_.empty())
        RegistryProbe(madeKey_, HKEY_CLASSES_ROOT).deleteKey();
    else if (previousCommand_)
        command_.write("", *previousCommand_);
    else
        command_.deleteValue("");
}

std::vector<std::string> UrlRecorder::urls() const {
    if (!fileExists(recordFile_)) return {};
    const std::vector<unsigned char> bytes = readFile(recordFile_);
    const std::string text(bytes.begin(), bytes.end());
    // Only whole lines: a recorder may be writing the next one right now.
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::vector<std::string> UrlRecorder::waitForUrls(std::size_t count) const {
    std::vector<std::string> found;
    waitUntil([&] { return (found = urls()).size() >= count; });
    return found;
}

}  // namespace bench
