#include "tests/win/support/Process.h"

#include <stdexcept>

namespace bench {

namespace {

std::string quoted(const std::string& text) {
    const bool plain = !text.empty() && text.find_first_of(" \t") == std::string::npos;
    return plain ? text : "\"" + text + "\"";
}

// The test's environment with the given entries replaced or added, as the
// double-NUL-terminated block CreateProcess takes.
std::vector<char> environmentBlock(const std::map<std::string, std::string>& overrides) {
    std::map<std::string, std::string> entries;
    char* own = GetEnvironmentStringsA();
    for (const char* entry = own; *entry; entry += strlen(entry) + 1) {
        const std::string text(entry);
        const auto equals = text.find('=', 1);
        if (equals != std::string::npos) entries[text.substr(0, equals)] = text.substr(equals + 1);
    }
    FreeEnvironmentStringsA(own);
    for (const auto& [name, value] : overrides) entries[name] = value;
    std::vector<char> block;
    for (const auto& [name, value] : entries) {
        const std::string entry = name + "=" + value;
        block.insert(block.end(), entry.begin(), entry.end());
        block.push_back('\0');
    }
    block.push_back('\0');
    return block;
}

}  // namespace

Process Process::start(const std::string& program, const std::vector<std::string>& arguments,
                       const std::map<std::string, std::string>& environment,
                       const std::string& workingFolder, HANDLE job) {
    std::string commandLine = quoted(program);
    for (const std::string& argument : arguments) commandLine += " " + quoted(argument);
    std::vector<char> mutableCommandLine(commandLine.begin(), commandLine.end());
    mutableCommandLine.push_back('\0');
    std::vector<char> block = environmentBlock(environment);

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    // Wine now and then fails a start with ERROR_INTERNAL_ERROR when the new
    // process dies inside Wine's own start-up, before any code of the program
    // runs (seen on a loaded two-core machine); another try starts it.
    constexpr int kAttempts = 3;
    for (int attempt = 1;; ++attempt) {
        if (CreateProcessA(program.c_str(), mutableCommandLine.data(), nullptr, nullptr, FALSE,
                           job ? CREATE_SUSPENDED : 0, block.data(),
                           workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup,
                           &info))
            break;
        const DWORD error = GetLastError();
        if (error != ERROR_INTERNAL_ERROR || attempt == kAttempts)
            throw std::runtime_error("cannot start " + commandLine + " (error " +
                                     std::to_string(error) + ")");
    }
    win::UniqueHandle thread(info.hThread);
    Process process(win::UniqueHandle(info.hProcess), info.dwProcessId);
    if (job) {
        if (!AssignProcessToJobObject(job, info.hProcess))
            throw std::runtime_error("cannot put " + commandLine + " into a job");
        ResumeThread(thread.get());
    }
    return process;
}

Process::~Process() {
    if (handle_ && running()) {
        TerminateProcess(handle_.get(), 1);
        WaitForSingleObject(handle_.get(), 5000);
    }
}

std::optional<DWORD> Process::waitForExit(std::chrono::milliseconds timeout) const {
    if (WaitForSingleObject(handle_.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(handle_.get(), &code);
    return code;
}

bool Process::running() const { return WaitForSingleObject(handle_.get(), 0) == WAIT_TIMEOUT; }

std::string programFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

}  // namespace bench
