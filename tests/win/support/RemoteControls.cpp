#include "tests/win/support/RemoteControls.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <stdexcept>

#include "toolkit/win32/Handles.h"

namespace bench {

namespace {

// A block of memory in the process that owns a window, freed with the object.
class RemoteBuffer {
public:
    RemoteBuffer(HWND window, std::size_t size) : size_(size) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        process_.reset(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                                   processId));
        if (!process_) throw std::runtime_error("cannot open the window's process");
        address_ = VirtualAllocEx(process_.get(), nullptr, size, MEM_COMMIT, PAGE_READWRITE);
        if (!address_) throw std::runtime_error("cannot place memory in the window's process");
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;
    ~RemoteBuffer() { VirtualFreeEx(process_.get(), address_, 0, MEM_RELEASE); }

    LPARAM at(std::size_t offset = 0) const {
        return reinterpret_cast<LPARAM>(static_cast<char*>(address_) + offset);
    }
    void write(const void* bytes, std::size_t size, std::size_t offset = 0) const {
        WriteProcessMemory(process_.get(), static_cast<char*>(address_) + offset, bytes, size,
                           nullptr);
    }
    void read(void* bytes, std::size_t size, std::size_t offset = 0) const {
        ReadProcessMemory(process_.get(), static_cast<char*>(address_) + offset, bytes, size,
                          nullptr);
    }

private:
    win::UniqueHandle process_;
    void* address_ = nullptr;
    std::size_t size_;
};

RECT remoteRectangle(HWND window, UINT message, WPARAM index) {
    RemoteBuffer buffer(window, sizeof(RECT));
    RECT rect = {};
    buffer.write(&rect, sizeof rect);
    if (!SendMessageA(window, message, index, buffer.at()))
        throw std::runtime_error("the control has no such item");
    buffer.read(&rect, sizeof rect);
    return rect;
}

}  // namespace

std::vector<std::string> tabCaptions(HWND tabControl) {
    constexpr std::size_t kTextSize = 256;
    const int count = static_cast<int>(SendMessageA(tabControl, TCM_GETITEMCOUNT, 0, 0));
    RemoteBuffer buffer(tabControl, sizeof(TCITEMA) + kTextSize);
    std::vector<std::string> captions;
    for (int i = 0; i < count; ++i) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = reinterpret_cast<char*>(buffer.at(sizeof item));
        item.cchTextMax = kTextSize;
        buffer.write(&item, sizeof item);
        SendMessageA(tabControl, TCM_GETITEMA, i, buffer.at());
        char text[kTextSize] = {};
        buffer.read(text, kTextSize - 1, sizeof item);
        captions.emplace_back(text);
    }
    return captions;
}

RECT tabRectangle(HWND tabControl, int index) {
    return remoteRectangle(tabControl, TCM_GETITEMRECT, index);
}

RECT listItemRectangle(HWND listBox, int index) {
    RECT rect = {};
    // The list box messages are standard: Windows carries the rectangle across.
    if (SendMessageA(listBox, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect)) == LB_ERR)
        throw std::runtime_error("the list has no such item");
    return rect;
}

}  // namespace bench
