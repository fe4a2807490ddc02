#pragma once

#include <windows.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/win/support/Wait.h"
#include "toolkit/win32/Handles.h"

namespace bench {

// A program under test, started with CreateProcess. Ended (by its id) when
// the object goes, so a failing test leaves nothing running.
class Process {
public:
    // Environment entries given here (in UTF-8) replace or add to the
    // test's own; an empty working folder leaves the test's own. In a job
    // object, if one is given, before the program runs.
    static Process start(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment = {},
                         const std::string& workingFolder = {}, HANDLE job = nullptr);
    // The same with the program, arguments and folder in any letters, as
    // the ANSI code page may lack some.
    static Process start(const std::wstring& program, const std::vector<std::wstring>& arguments,
                         const std::map<std::string, std::string>& environment = {},
                         const std::wstring& workingFolder = {}, HANDLE job = nullptr);

    Process(Process&&) = default;
    Process& operator=(Process&&) = default;
    ~Process();

    DWORD id() const { return id_; }
    HANDLE handle() const { return handle_.get(); }
    // The exit code, or nothing if it still runs after the timeout.
    std::optional<DWORD> waitForExit(std::chrono::milliseconds timeout = kPatience) const;
    bool running() const;

private:
    Process(win::UniqueHandle handle, DWORD id) : handle_(std::move(handle)), id_(id) {}

    win::UniqueHandle handle_;
    DWORD id_ = 0;
};

// The folder of the programs under test (a Windows path with a final backslash).
std::string programFolder();

}  // namespace bench
