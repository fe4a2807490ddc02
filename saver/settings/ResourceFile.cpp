#include "saver/settings/ResourceFile.h"

#include <windows.h>

#include <array>

#include "saver/settings/DebugHook.h"
#include "toolkit/win32/Handles.h"

namespace {

constexpr std::array<const char*, 4> kFileTypes = {"PNG", "JPG", "BMP", "MID"};

void refuseOverlong(const char* what, const std::string& text) {
    if (text.size() > kLongestResourcePath)
        throw ResourceFileError(std::string("Resource ") + what + " longer than 255 characters: " +
                                text.substr(0, 40) + "...");
}

// A leftover copy, even a read-only one, makes way for the new one.
void removeLeftover(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    debugHook("file exists " + path);
    SetFileAttributesA(path.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
    DeleteFileA(path.c_str());
}

bool isFileType(const std::string& type) {
    for (const char* fileType : kFileTypes)
        if (type == fileType) return true;
    return false;
}

void writeFile(const std::string& path, const void* bytes, DWORD size) {
    win::UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) throw ResourceFileError("Cannot create file \"" + path + "\"");
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes, size, &written, nullptr) || written != size)
        throw ResourceFileError("Cannot write file \"" + path + "\"");
}

}  // namespace

void extractResourceToFile(const std::string& name, const std::string& path,
                           const std::string& type) {
    refuseOverlong("name", name);
    refuseOverlong("type", type);
    refuseOverlong("path", path);
    removeLeftover(path);
    HRSRC found = FindResourceA(nullptr, name.c_str(), type.c_str());
    if (!found) return;
    HGLOBAL loaded = LoadResource(nullptr, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return;
    if (isFileType(type)) writeFile(path, bytes, SizeofResource(nullptr, found));
}
