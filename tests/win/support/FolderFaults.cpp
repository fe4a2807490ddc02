#include "tests/win/support/FolderFaults.h"

#include <windows.h>

#include "tests/win/support/UnixCommand.h"
#include "tests/win/support/Wait.h"

namespace bench {

namespace {

constexpr char kChattr[] = "/usr/bin/chattr";
constexpr char kMount[] = "/usr/bin/mount";
constexpr char kUmount[] = "/usr/bin/umount";
constexpr char kFuseDevice[] = "/dev/fuse";
constexpr char kPythonFuse[] = "/usr/lib/python3/dist-packages/fuse.py";

// Searched for rather than asked about: Wine gives no attributes of a device.
bool existsOnLinux(const std::string& unixPath) {
    WIN32_FIND_DATAA found = {};
    return static_cast<bool>(win::UniqueFind(FindFirstFileA(("Z:" + unixPath).c_str(), &found)));
}

// Runs a Linux tool on a folder and waits for the change it should make.
template <typename Changed>
bool applyFromLinux(const std::string& tool, std::vector<std::string> arguments, Changed changed) {
    if (!existsOnLinux(tool) || !startUnixProgram(tool, arguments)) return false;
    return waitUntil(changed);
}

std::string probeIn(const std::string& folder) { return folder + "qvbench-probe.tmp"; }

}  // namespace

bool canWriteInto(const std::string& folder) {
    const std::string probe = probeIn(folder);
    HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

unsigned long long fileSystemSize(const std::string& folder) {
    ULARGE_INTEGER total = {};
    if (!GetDiskFreeSpaceExA(folder.c_str(), nullptr, &total, nullptr)) return 0;
    return total.QuadPart;
}

ImmutableFolder::ImmutableFolder(std::string folder) : folder_(std::move(folder)) {
    const std::string unixFolder = unixPathOf(folder_);
    if (unixFolder.empty()) return;
    const std::string probe = probeIn(folder_);
    // A probe made just before the flag took hold cannot go when it is
    // closed, and the row would find it in the folder: then the folder is
    // let go, the probe deleted, and the flag set again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        held_ = applyFromLinux(kChattr, {"+i", unixFolder}, [&] { return !canWriteInto(folder_); });
        if (!held_ || GetFileAttributesA(probe.c_str()) == INVALID_FILE_ATTRIBUTES) return;
        applyFromLinux(kChattr, {"-i", unixFolder}, [&] { return DeleteFileA(probe.c_str()) != 0; });
    }
    held_ = false;
}

ImmutableFolder::~ImmutableFolder() {
    if (held_)
        applyFromLinux(kChattr, {"-i", unixPathOf(folder_)}, [&] { return canWriteInto(folder_); });
}

SmallFileSystem::SmallFileSystem(std::string folder, int kilobytes) : folder_(std::move(folder)) {
    const std::string unixFolder = unixPathOf(folder_);
    const unsigned long long size = static_cast<unsigned long long>(kilobytes) * 1024;
    held_ = !unixFolder.empty() &&
            applyFromLinux(kMount,
                           {"-t", "tmpfs", "-o", "size=" + std::to_string(kilobytes) + "k", "tmpfs",
                            unixFolder},
                           [&] { return fileSystemSize(folder_) <= size; });
}

SmallFileSystem::~SmallFileSystem() {
    if (!held_) return;
    const unsigned long long small = fileSystemSize(folder_);
    // Lazily: a program the row ran may still be closing its files in the
    // folder after Windows reports it ended, and a busy mount left in place
    // would fill the temporary folder of every row after it.
    applyFromLinux(kUmount, {"--lazy", unixPathOf(folder_)},
                   [&] { return fileSystemSize(folder_) > small; });
}

SlowFolder::SlowFolder(std::string folder, const std::string& source, int seconds)
    : folder_(std::move(folder)),
      unixFolder_(unixPathOf(folder_)),
      mountedSign_(folder_.substr(0, folder_.size() - 1) + ".mounted") {
    if (!existsOnLinux(kFuseDevice)) {
        unavailable_ = "no /dev/fuse on this bench";
        return;
    }
    if (!existsOnLinux(kPythonFuse)) {
        unavailable_ = "no FUSE for Python (Debian's python3-fuse) on this bench";
        return;
    }
    DeleteFileA(mountedSign_.c_str());  // left by a run that was cut short
    const std::string options = "source=" + unixPathOf(source) +
                                ",delay=" + std::to_string(seconds) +
                                ",ready=" + unixPathOf(mountedSign_);
    held_ = !unixFolder_.empty() &&
            applyFromLinux(std::string(QV_SOURCE_DIR) + "/tests/win/fixtures/slow-folder",
                           {unixFolder_, "-o", options}, [&] {
                               return GetFileAttributesA(mountedSign_.c_str()) !=
                                      INVALID_FILE_ATTRIBUTES;
                           });
}

SlowFolder::~SlowFolder() {
    if (!held_) return;
    // Lazily: the folder goes at once, whatever still waits in it, and the
    // file system with it.
    applyFromLinux(kUmount, {"--lazy", unixFolder_}, [&] {
        return GetFileAttributesA(mountedSign_.c_str()) == INVALID_FILE_ATTRIBUTES;
    });
}

HeldFile::HeldFile(const std::string& path)
    : file_(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                        FILE_ATTRIBUTE_NORMAL, nullptr)) {}

}  // namespace bench
