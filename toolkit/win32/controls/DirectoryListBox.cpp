#include "toolkit/win32/controls/DirectoryListBox.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/win32/WideText.h"
#include "toolkit/win32/controls/DriveComboBox.h"
#include "toolkit/win32/controls/FolderPaths.h"
#include "toolkit/win32/controls/ListItems.h"
#include "toolkit/win32/controls/ShellIcons.h"

namespace win {

namespace {

constexpr int kDefaultItemHeight = 16;
constexpr int kIndent = 10;  // per level of the path

// The process's current folder, or the system drive's root where that is
// no folder on a drive (a network path, say).
std::string startFolder() {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, buffer);
    try {
        if (length > 0 && length < MAX_PATH) return existingFolder(utf8FromWide(buffer)).text();
    } catch (const std::runtime_error&) {
    }
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    return existingFolder(std::string(windows, 3)).text();
}

}  // namespace

DirectoryListBox::DirectoryListBox(HWND parent, const Bounds& bounds)
    : OwnerDrawnList(parent, bounds, "LISTBOX", "",
                     LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                         WS_VSCROLL | WS_TABSTOP,
                     WS_EX_CLIENTEDGE, WindowTexts::Unicode) {
    setItemHeight(kDefaultItemHeight);
    directory_ = startFolder();
    fill();
}

DirectoryListBox::~DirectoryListBox() {
    if (driveSelector_) driveSelector_->list_ = nullptr;
}

void DirectoryListBox::setDirectory(const std::string& path) {
    if (samePath(path, directory_)) return;
    directory_ = existingFolder(path).text();
    fill();
    if (driveSelector_) driveSelector_->followList();
    if (onChange) onChange();
}

char DirectoryListBox::drive() const { return directory_[0]; }

void DirectoryListBox::setItemHeight(int height) {
    SendMessageA(handle(), LB_SETITEMHEIGHT, 0, height);
    InvalidateRect(handle(), nullptr, TRUE);
}

int DirectoryListBox::itemHeight() const {
    return static_cast<int>(SendMessageA(handle(), LB_GETITEMHEIGHT, 0, 0));
}

int DirectoryListBox::count() const { return static_cast<int>(entries_.size()); }

std::string DirectoryListBox::item(int index) const {
    checkListIndex(index, count());
    return entries_[index].name;
}

std::wstring DirectoryListBox::accessibleItemName(int index) const {
    return wideFromUtf8(entries_[index].name);
}

int DirectoryListBox::selectedIndex() const {
    return static_cast<int>(SendMessageA(handle(), LB_GETCURSEL, 0, 0));
}

int DirectoryListBox::currentIndex() const {
    const auto open = std::count_if(entries_.begin(), entries_.end(),
                                    [](const Entry& entry) { return entry.open; });
    return static_cast<int>(open) - 1;
}

void DirectoryListBox::fill() {
    const FolderPath path = existingFolder(directory_);
    std::vector<Entry> entries;
    entries.push_back({path.root, 0, true});
    for (const std::string& name : path.names)
        entries.push_back({name, static_cast<int>(entries.size()), true});
    const int current = static_cast<int>(entries.size()) - 1;
    for (const std::string& name : subfoldersOf(directory_))
        entries.push_back({name, current + 1, false});
    entries_ = std::move(entries);

    SendMessageA(handle(), WM_SETREDRAW, FALSE, 0);
    SendMessageA(handle(), LB_RESETCONTENT, 0, 0);
    // Kept in every letter, for the list's own search by letter and for a
    // screen reader.
    for (const Entry& entry : entries_)
        SendMessageW(handle(), LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(wideFromUtf8(entry.name).c_str()));
    SendMessageA(handle(), LB_SETCURSEL, current, 0);
    SendMessageA(handle(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(handle(), nullptr, TRUE);
}

std::string DirectoryListBox::pathOf(int index) const {
    const Entry& chosen = entries_[index];
    if (!chosen.open) {
        const bool atRoot = directory_.back() == '\\';
        return directory_ + (atRoot ? "" : "\\") + chosen.name;
    }
    // A folder on the path: the levels above it, down to it.
    std::string path = entries_[0].name;
    for (int i = 1; i <= index; ++i) path += (i > 1 ? "\\" : "") + entries_[i].name;
    return path;
}

void DirectoryListBox::open(int index) {
    if (index < 0 || index >= count()) return;
    setDirectory(pathOf(index));
}

bool DirectoryListBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_GETDLGCODE: {
            // Enter opens a folder the user selected rather than pressing a
            // button; on the open folder itself it is the dialog's.
            result = callDefault(message, wParam, lParam);
            const auto* pending = reinterpret_cast<const MSG*>(lParam);
            if (pending && pending->message == WM_KEYDOWN && pending->wParam == VK_RETURN &&
                selectedIndex() != currentIndex())
                result |= DLGC_WANTMESSAGE;
            return true;
        }
        case WM_KEYDOWN:
            if (wParam != VK_RETURN) return false;
            open(selectedIndex());
            result = 0;
            return true;
        default: return false;
    }
}

bool DirectoryListBox::notified(WORD code) {
    if (code != LBN_DBLCLK) return false;
    open(selectedIndex());
    return true;
}

void DirectoryListBox::drawItem(const DrawnItem& drawn) const {
    const Entry& entry = entries_[drawn.index()];
    const int iconLeft = drawn.area().left + 2 + entry.level * kIndent;
    drawShellIcon(folderIcon(entry.open), drawn.dc(), iconLeft, drawn.topFor(kShellIconSize));
    drawn.drawText(wideFromUtf8(entry.name), iconLeft + kShellIconSize + kShellIconGap, enabled(),
                   true);
}

}  // namespace win
