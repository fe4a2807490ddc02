#include "tests/win/inprocess/GdiObjects.h"

#include <windows.h>
#include <winternl.h>

#include <cstdint>

namespace bench {

namespace {

// One row of Wine's GDI handle table: 24 bytes on every architecture, the
// object's type in byte 14, zero when the row is free.
constexpr std::size_t kWineEntrySize = 24;
constexpr std::size_t kWineTypeOffset = 14;

// Wine keeps a handle table per process where Windows keeps its shared one:
// its address is in the process environment block, where Windows has it.
const unsigned char* wineHandleTable() {
    PROCESS_BASIC_INFORMATION process = {};
    if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process,
                                  sizeof process, nullptr) != 0)
        return nullptr;
    const auto* peb = reinterpret_cast<const unsigned char*>(process.PebBaseAddress);
    const std::size_t offset = sizeof(void*) == 8 ? 0xF8 : 0x94;
    return *reinterpret_cast<const unsigned char* const*>(peb + offset);
}

std::size_t countWineHandles() {
    const unsigned char* table = wineHandleTable();
    MEMORY_BASIC_INFORMATION region = {};
    if (!table || !VirtualQuery(table, &region, sizeof region)) return 0;
    const std::size_t rows = region.RegionSize / kWineEntrySize;
    std::size_t inUse = 0;
    for (std::size_t row = 0; row < rows; ++row)
        if (table[row * kWineEntrySize + kWineTypeOffset] != 0) ++inUse;
    return inUse;
}

}  // namespace

std::size_t gdiObjectsInUse() {
    // Wine's GetGuiResources is a stub that answers 0.
    const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    return counted != 0 ? counted : countWineHandles();
}

}  // namespace bench
