#include "tests/win/support/ProcessTree.h"

#include <stdexcept>

namespace bench {

ProcessTree ProcessTree::start(const std::string& program,
                               const std::vector<std::string>& arguments) {
    win::UniqueHandle job(CreateJobObjectA(nullptr, nullptr));
    if (!job) throw std::runtime_error("cannot create a job object");
    Process first = Process::start(program, arguments, {}, job.get());
    return ProcessTree(std::move(job), std::move(first));
}

ProcessTree::~ProcessTree() {
    if (job_) TerminateJobObject(job_.get(), 1);
}

DWORD ProcessTree::activeProcesses() const {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting = {};
    if (!QueryInformationJobObject(job_.get(), JobObjectBasicAccountingInformation, &accounting,
                                   sizeof accounting, nullptr))
        throw std::runtime_error("cannot count the processes of a job");
    return accounting.ActiveProcesses;
}

std::optional<DWORD> ProcessTree::waitForAll(std::chrono::milliseconds timeout) const {
    if (!waitUntil([&] { return activeProcesses() == 0; }, timeout)) return std::nullopt;
    return first_.waitForExit(std::chrono::milliseconds(0));
}

}  // namespace bench
