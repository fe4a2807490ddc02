#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "toolkit/registry/RegistryAccess.h"

// The registry as the settings store sees it, in memory: keys by path, values
// with their type and raw bytes, every write recorded, and switches that make
// key creation or writes fail the way a locked-down hive would. A text
// written the wide way keeps every letter; its code page has ASCII alone,
// so the ANSI reads give '?' for any other letter of it, as a Western
// Windows does for Cyrillic ones.
class MemoryRegistry : public RegistryAccess {
public:
    struct Value {
        RegistryValueType type;
        std::string bytes;  // a DWORD as its 4 little-endian bytes; text as stored, NULs included
        // A text stored in every letter, its bytes in UTF-8 (else the code page's bytes).
        bool everyLetter = false;

        static Value dword(std::uint32_t v);
        static Value text(const std::string& s);
        static Value textInEveryLetter(const std::string& utf8);
        static Value expandText(const std::string& s);
        static Value binary(const std::string& bytes);
        bool operator==(const Value&) const = default;
    };

    struct Write {
        std::string key;
        std::string name;
        Value value;
        bool operator==(const Write&) const = default;
    };

    void addKey(const std::string& path);
    void setValue(const std::string& path, const std::string& name, const Value& value);
    std::optional<Value> value(const std::string& path, const std::string& name) const;
    bool hasKey(const std::string& path) const;

    const std::vector<Write>& writes() const { return writes_; }
    bool keyOpen() const { return openKey_.has_value(); }
    void failKeyCreation(bool fail) { failKeyCreation_ = fail; }
    void failWrites(bool fail) { failWrites_ = fail; }
    // Only writes of this one value fail, as a value locked by policy would.
    void failWritesOf(const std::string& name) { failingValue_ = name; }

    bool openKey(const std::string& path, bool create) override;
    void closeKey() override;
    RegistryValueType valueType(const std::string& name) override;
    std::int32_t readDword(const std::string& name) override;
    std::string readString(const std::string& name) override;
    void writeDword(const std::string& name, std::int32_t value) override;
    void writeString(const std::string& name, const std::string& value) override;
    std::string readUtf8String(const std::string& name) override;
    void writeUtf8String(const std::string& name, const std::string& value) override;

private:
    using Values = std::map<std::string, Value>;

    const Value* openValue(const std::string& name) const;
    // Raises for a missing one.
    const Value& openText(const std::string& name) const;
    void write(const std::string& name, const Value& value);

    std::map<std::string, Values> keys_;
    std::optional<std::string> openKey_;
    std::vector<Write> writes_;
    bool failKeyCreation_ = false;
    bool failWrites_ = false;
    std::optional<std::string> failingValue_;
};

// Readable failure messages for the recorded writes.
std::ostream& operator<<(std::ostream& out, const MemoryRegistry::Value& value);
std::ostream& operator<<(std::ostream& out, const MemoryRegistry::Write& write);
