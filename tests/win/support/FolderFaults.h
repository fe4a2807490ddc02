#pragma once

#include <string>

#include "toolkit/win32/Handles.h"

namespace bench {

// Faults put on a folder or file of the bench from the Linux side, and taken
// away again when the object goes. held() tells whether the fault took
// effect (the Linux tool may be missing or refused).

// A folder nobody can write into, root included (chattr +i).
class ImmutableFolder {
public:
    explicit ImmutableFolder(std::string folder);
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;
    ~ImmutableFolder();
    bool held() const { return held_; }

private:
    std::string folder_;
    bool held_ = false;
};

// A folder on a file system of its own of the given size (a tmpfs mount).
class SmallFileSystem {
public:
    SmallFileSystem(std::string folder, int kilobytes);
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    ~SmallFileSystem();
    bool held() const { return held_; }

private:
    std::string folder_;
    bool held_ = false;
};

// A folder whose every first look at a name, and every listing, waits the
// given seconds, as a sleeping network share does (a FUSE file system,
// tests/win/fixtures/slow-folder), showing what source holds. unavailable()
// gives the reason when the bench cannot have one (no /dev/fuse, no FUSE
// for Python); the test then skips.
class SlowFolder {
public:
    SlowFolder(std::string folder, const std::string& source, int seconds);
    SlowFolder(const SlowFolder&) = delete;
    SlowFolder& operator=(const SlowFolder&) = delete;
    ~SlowFolder();
    const std::string& unavailable() const { return unavailable_; }
    bool held() const { return held_; }

private:
    std::string folder_;
    // Asked before the mount: Wine would look into the slow folder to answer.
    std::string unixFolder_;
    // Made by the file system once it is mounted, outside it, and taken
    // away when it ends: watching it never waits on the slow folder.
    std::string mountedSign_;
    std::string unavailable_;
    bool held_ = false;
};

// A file held open without sharing, as another program may: nobody else can
// read, write or delete it meanwhile. Created empty when missing.
class HeldFile {
public:
    explicit HeldFile(const std::string& path);
    bool held() const { return static_cast<bool>(file_); }

private:
    win::UniqueFile file_;
};

// Whether a new file can be made in the folder now (the probe is removed).
bool canWriteInto(const std::string& folder);
// The size of the file system a folder lies on, in bytes.
unsigned long long fileSystemSize(const std::string& folder);

}  // namespace bench
