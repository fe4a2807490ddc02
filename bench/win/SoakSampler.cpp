// One sample of a running saver's resources, for scripts/soak: finds the
// qv.scr process, reads its memory, handle, GDI and USER object counts and
// counts the files in the temporary folder, and prints them as one line of
// tab-separated values (with --header, the names of the columns instead).
// A count the platform does not report is printed as "unreported", never as a
// number. Exit status 2 when no saver runs, 1 when it cannot be opened.
//
// It watches a saver of its own build: the GDI table is read at the offsets
// of the sampler's own word size.
#include <windows.h>
// After windows.h, which they need.
#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/win32/Handles.h"

namespace {

constexpr char kSaverFile[] = "qv.scr";
constexpr char kUnreported[] = "unreported";

struct SaverProcess {
    DWORD id = 0;
    DWORD threads = 0;
};

std::optional<SaverProcess> findSaver() {
    // Toolhelp answers INVALID_HANDLE_VALUE on failure, as file calls do.
    win::UniqueFile snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return std::nullopt;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.get(), &entry); more;
         more = Process32Next(snapshot.get(), &entry)) {
        if (_stricmp(entry.szExeFile, kSaverFile) == 0)
            return SaverProcess{entry.th32ProcessID, entry.cntThreads};
    }
    return std::nullopt;
}

// One row of Wine's GDI handle table: 24 bytes on every architecture, the
// object's type in byte 14, zero when the row is free. Wine keeps the table
// per process, its address in the process environment block where Windows
// has its shared one.
constexpr std::size_t kWineEntrySize = 24;
constexpr std::size_t kWineTypeOffset = 14;

std::optional<std::size_t> countWineGdiRows(HANDLE process) {
    PROCESS_BASIC_INFORMATION basic = {};
    if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic,
                                  nullptr) != 0)
        return std::nullopt;
    const std::size_t offset = sizeof(void*) == 8 ? 0xF8 : 0x94;
    const auto* tableField = reinterpret_cast<const unsigned char*>(basic.PebBaseAddress) + offset;
    const void* table = nullptr;
    if (!ReadProcessMemory(process, tableField, &table, sizeof table, nullptr) || !table)
        return std::nullopt;
    MEMORY_BASIC_INFORMATION region = {};
    if (!VirtualQueryEx(process, table, &region, sizeof region)) return std::nullopt;
    const std::size_t available =
        region.RegionSize - (static_cast<const unsigned char*>(table) -
                             static_cast<unsigned char*>(region.BaseAddress));
    std::vector<unsigned char> rows(available);
    SIZE_T read = 0;
    if (!ReadProcessMemory(process, table, rows.data(), rows.size(), &read)) return std::nullopt;
    std::size_t inUse = 0;
    for (std::size_t row = 0; row + kWineEntrySize <= read; row += kWineEntrySize)
        if (rows[row + kWineTypeOffset] != 0) ++inUse;
    return inUse;
}

std::string gdiObjects(HANDLE process) {
    // A process with a window holds GDI objects: 0 means the count is a stub.
    if (const DWORD counted = GetGuiResources(process, GR_GDIOBJECTS))
        return std::to_string(counted);
    if (const auto rows = countWineGdiRows(process)) return std::to_string(*rows);
    return kUnreported;
}

std::string userObjects(HANDLE process) {
    const DWORD counted = GetGuiResources(process, GR_USEROBJECTS);
    return counted != 0 ? std::to_string(counted) : kUnreported;
}

// One row of the system's handle list (SystemHandleInformation), as Wine
// fills it.
struct SystemHandleRow {
    ULONG ownerId;
    BYTE objectType;
    BYTE flags;
    USHORT value;
    PVOID object;
    ACCESS_MASK access;
};
struct SystemHandleList {
    ULONG count;
    SystemHandleRow rows[1];
};
constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004L);

std::optional<std::size_t> countListedHandles(DWORD processId) {
    std::vector<unsigned char> list(1 << 16);
    NTSTATUS status;
    while ((status = NtQuerySystemInformation(kSystemHandleInformation, list.data(),
                                              static_cast<ULONG>(list.size()), nullptr)) ==
           kInfoLengthMismatch)
        list.resize(list.size() * 2);
    if (status != 0) return std::nullopt;
    ULONG rows = 0;
    std::memcpy(&rows, list.data(), sizeof rows);
    const std::size_t first = offsetof(SystemHandleList, rows);
    if (first + rows * sizeof(SystemHandleRow) > list.size()) return std::nullopt;
    std::size_t owned = 0;
    for (ULONG row = 0; row < rows; ++row) {
        SystemHandleRow entry;
        std::memcpy(&entry, list.data() + first + row * sizeof entry, sizeof entry);
        if (entry.ownerId == processId) ++owned;
    }
    return owned;
}

std::string handleCount(HANDLE process, DWORD processId) {
    // Wine's GetProcessHandleCount answers 0 for every process; its list of
    // the system's handles has the true count.
    DWORD handles = 0;
    if (GetProcessHandleCount(process, &handles) && handles != 0) return std::to_string(handles);
    if (const auto listed = countListedHandles(processId); listed && *listed != 0)
        return std::to_string(*listed);
    return kUnreported;
}

std::string temporaryFolder() {
    char buffer[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathA(sizeof buffer, buffer);
    std::string folder(buffer, length < sizeof buffer ? length : 0);
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder;
}

std::string temporaryFiles() {
    const std::string folder = temporaryFolder();
    if (folder.empty()) return kUnreported;
    WIN32_FIND_DATAA found;
    win::UniqueFind search(FindFirstFileA((folder + "*").c_str(), &found));
    if (!search) return "0";
    std::size_t files = 0;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) ++files;
    } while (FindNextFileA(search.get(), &found));
    return std::to_string(files);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--header") == 0) {
        std::printf(
            "private_bytes\tworking_set\thandles\tgdi_objects\tuser_objects\tthreads\ttemp_"
            "files\n");
        return 0;
    }
    const auto saver = findSaver();
    if (!saver) {
        std::fprintf(stderr, "soak_sampler: no %s is running\n", kSaverFile);
        return 2;
    }
    win::UniqueHandle process(
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, saver->id));
    if (!process) {
        std::fprintf(stderr, "soak_sampler: cannot open %s (error %lu)\n", kSaverFile,
                     GetLastError());
        return 1;
    }
    PROCESS_MEMORY_COUNTERS_EX memory = {};
    memory.cb = sizeof memory;
    const bool haveMemory = GetProcessMemoryInfo(
        process.get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    // Windows gives the commit charge twice; Wine leaves PrivateUsage 0 and
    // gives its resident anonymous memory as PagefileUsage.
    const SIZE_T committed = memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage;
    const std::string privateBytes =
        haveMemory && committed != 0 ? std::to_string(committed) : kUnreported;
    const std::string workingSet = haveMemory && memory.WorkingSetSize != 0
                                       ? std::to_string(memory.WorkingSetSize)
                                       : kUnreported;
    std::printf("%s\t%s\t%s\t%s\t%s\t%lu\t%s\n", privateBytes.c_str(), workingSet.c_str(),
                handleCount(process.get(), saver->id).c_str(), gdiObjects(process.get()).c_str(),
                userObjects(process.get()).c_str(), saver->threads, temporaryFiles().c_str());
    return 0;
}
