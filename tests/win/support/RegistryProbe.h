#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// One registry value as stored: its type and raw bytes, through the ANSI
// functions or, when wide, the wide ones (a text then in UTF-16).
struct StoredValue {
    DWORD type = REG_NONE;
    std::vector<unsigned char> bytes;
    bool wide = false;

    static StoredValue dword(std::uint32_t value);
    static StoredValue text(const std::string& value, DWORD type = REG_SZ);
    // A text in every letter, with its final NUL.
    static StoredValue wideText(const std::wstring& value);
    std::uint32_t asDword() const;
    std::string asText() const;  // up to the first NUL
    std::wstring asWideText() const;  // of a wide value, up to the first NUL
};

// Direct access to a key (of HKEY_CURRENT_USER unless told), independent of
// the code under test.
class RegistryProbe {
public:
    explicit RegistryProbe(std::string keyPath, HKEY root = HKEY_CURRENT_USER)
        : root_(root), keyPath_(std::move(keyPath)) {}

    bool keyExists() const;
    void deleteKey() const;  // with every subkey
    std::optional<StoredValue> read(const std::string& name) const;
    // The value as the wide functions give it.
    std::optional<StoredValue> readWide(const std::string& name) const;
    std::vector<std::string> valueNames() const;
    void write(const std::string& name, const StoredValue& value) const;
    void deleteValue(const std::string& name) const;

private:
    HKEY root_;
    std::string keyPath_;
};

}  // namespace bench
