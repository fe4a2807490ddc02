#include "tests/win/support/ProcessTree.h"

#include <stdexcept>

namespace bench {

namespace {

// How many processes of the job still run; nothing if the job cannot tell.
std::optional<DWORD> activeProcesses(HANDLE job) {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting = {};
    if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting,
                                   sizeof accounting, nullptr))
        return std::nullopt;
    return accounting.ActiveProcesses;
}

win::UniqueHandle newJob() {
    win::UniqueHandle job(CreateJobObjectA(nullptr, nullptr));
    if (!job) throw std::runtime_error("cannot create a job object");
    return job;
}

}  // namespace

ProcessTree ProcessTree::start(const std::string& program,
                               const std::vector<std::string>& arguments) {
    win::UniqueHandle job = newJob();
    Process first = Process::start(program, arguments, {}, {}, job.get());
    return ProcessTree(std::move(job), std::move(first));
}

ProcessTree ProcessTree::start(const std::wstring& program,
                               const std::vector<std::wstring>& arguments) {
    win::UniqueHandle job = newJob();
    Process first = Process::start(program, arguments, {}, {}, job.get());
    return ProcessTree(std::move(job), std::move(first));
}

ProcessTree::~ProcessTree() {
    if (!job_) return;
    TerminateJobObject(job_.get(), 1);
    // Their files may be removed next: wait until they are let go.
    waitUntil([&] { return activeProcesses(job_.get()).value_or(0) == 0; });
}

std::optional<DWORD> ProcessTree::waitForAll(std::chrono::milliseconds timeout) const {
    const bool ended = waitUntil(
        [&] {
            const auto active = activeProcesses(job_.get());
            if (!active) throw std::runtime_error("cannot count the processes of a job");
            return *active == 0;
        },
        timeout);
    if (!ended) return std::nullopt;
    return first_.waitForExit(std::chrono::milliseconds(0));
}

}  // namespace bench
