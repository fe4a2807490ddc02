#include "tests/win/support/Process.h"

#include <stdexcept>

namespace bench {

namespace {

std::wstring quoted(const std::wstring& text) {
    const bool plain = !text.empty() && text.find_first_of(L" \t") == std::wstring::npos;
    return plain ? text : L"\"" + text + L"\"";
}

std::wstring wideFrom(UINT codePage, const std::string& text) {
    const int length =
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

std::wstring fromUtf8(const std::string& text) { return wideFrom(CP_UTF8, text); }

std::string narrowFrom(const std::wstring& text) {
    const int length = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

// The test's environment with the given entries replaced or added, as the
// double-NUL-terminated block CreateProcess takes. Wide, so that a value may
// hold letters the ANSI code page lacks.
std::vector<wchar_t> environmentBlock(const std::map<std::string, std::string>& overrides) {
    std::map<std::wstring, std::wstring> entries;
    wchar_t* own = GetEnvironmentStringsW();
    for (const wchar_t* entry = own; *entry; entry += wcslen(entry) + 1) {
        const std::wstring text(entry);
        const auto equals = text.find(L'=', 1);
        if (equals != std::wstring::npos) entries[text.substr(0, equals)] = text.substr(equals + 1);
    }
    FreeEnvironmentStringsW(own);
    for (const auto& [name, value] : overrides) entries[fromUtf8(name)] = fromUtf8(value);
    std::vector<wchar_t> block;
    for (const auto& [name, value] : entries) {
        const std::wstring entry = name + L"=" + value;
        block.insert(block.end(), entry.begin(), entry.end());
        block.push_back(L'\0');
    }
    block.push_back(L'\0');
    return block;
}

}  // namespace

Process Process::start(const std::string& program, const std::vector<std::string>& arguments,
                       const std::map<std::string, std::string>& environment,
                       const std::string& workingFolder, HANDLE job) {
    // As CreateProcessA would read them.
    std::vector<std::wstring> wideArguments;
    for (const std::string& argument : arguments)
        wideArguments.push_back(wideFrom(CP_ACP, argument));
    return start(wideFrom(CP_ACP, program), wideArguments, environment,
                 wideFrom(CP_ACP, workingFolder), job);
}

Process Process::start(const std::wstring& program, const std::vector<std::wstring>& arguments,
                       const std::map<std::string, std::string>& environment,
                       const std::wstring& workingFolder, HANDLE job) {
    std::wstring commandLine = quoted(program);
    for (const std::wstring& argument : arguments) commandLine += L" " + quoted(argument);
    std::vector<wchar_t> mutableCommandLine(commandLine.begin(), commandLine.end());
    mutableCommandLine.push_back(L'\0');
    std::vector<wchar_t> block = environmentBlock(environment);

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    // Wine now and then fails a start with ERROR_INTERNAL_ERROR when the new
    // process dies inside Wine's own start-up, before any code of the program
    // runs (seen on a loaded two-core machine); another try starts it.
    constexpr int kAttempts = 3;
    for (int attempt = 1;; ++attempt) {
        if (CreateProcessW(program.c_str(), mutableCommandLine.data(), nullptr, nullptr, FALSE,
                           CREATE_UNICODE_ENVIRONMENT | (job ? CREATE_SUSPENDED : 0), block.data(),
                           workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup,
                           &info))
            break;
        const DWORD error = GetLastError();
        if (error != ERROR_INTERNAL_ERROR || attempt == kAttempts)
            throw std::runtime_error("cannot start " + narrowFrom(commandLine) + " (error " +
                                     std::to_string(error) + ")");
    }
    win::UniqueHandle thread(info.hThread);
    Process process(win::UniqueHandle(info.hProcess), info.dwProcessId);
    if (job) {
        if (!AssignProcessToJobObject(job, info.hProcess))
            throw std::runtime_error("cannot put " + narrowFrom(commandLine) + " into a job");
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
