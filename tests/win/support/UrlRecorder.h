#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tests/win/support/RegistryProbe.h"
#include "tests/win/support/ScratchFolder.h"

namespace bench {

// For its lifetime, the test double url_recorder.exe (beside the test
// programs) is the handler of http URLs: whatever a program hands the shell
// to open is recorded instead of reaching a browser. The handler found
// before is put back at the end.
class UrlRecorder {
public:
    UrlRecorder();
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;
    ~UrlRecorder();

    // The URLs recorded so far, in the order they came.
    std::vector<std::string> urls() const;
    // Waits until at least count URLs came and returns all of them (fewer
    // if the time ran out).
    std::vector<std::string> waitForUrls(std::size_t count = 1) const;

private:
    ScratchFolder folder_{"urls"};
    std::string recordFile_;
    RegistryProbe command_;
    std::optional<StoredValue> previousCommand_;
    // The first key of the handler's path that had to be made, to be removed
    // again; empty when the whole path was there.
    std::string madeKey_;
};

}  // namespace bench
