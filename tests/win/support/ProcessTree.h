#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/win/support/Process.h"
#include "tests/win/support/Wait.h"
#include "toolkit/win32/Handles.h"

namespace bench {

// A program and every process it starts, held together in one job object:
// some programs (the NSIS uninstaller) hand their work to another process
// and return at once. Whatever still runs is ended when the object goes.
class ProcessTree {
public:
    static ProcessTree start(const std::string& program, const std::vector<std::string>& arguments);
    static ProcessTree start(const std::wstring& program,
                             const std::vector<std::wstring>& arguments);

    ProcessTree(ProcessTree&&) = default;
    ProcessTree& operator=(ProcessTree&&) = delete;
    ~ProcessTree();

    DWORD firstId() const { return first_.id(); }
    // The first program's exit code once every process of the tree has
    // ended, or nothing if some still run after the timeout.
    std::optional<DWORD> waitForAll(std::chrono::milliseconds timeout = kPatience) const;

private:
    ProcessTree(win::UniqueHandle job, Process first)
        : job_(std::move(job)), first_(std::move(first)) {}

    win::UniqueHandle job_;
    Process first_;
};

}  // namespace bench
