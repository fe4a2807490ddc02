#include "tests/unit/settings/MemoryRegistry.h"

#include "toolkit/text/Utf8.h"

namespace {

std::string upToNul(const std::string& bytes) { return bytes.substr(0, bytes.find('\0')); }

// The text through the ASCII code page: a letter it lacks is '?'.
std::string asciiSpelling(const std::string& utf8) {
    std::string ascii;
    for (char16_t letter : utf16FromUtf8(utf8)) ascii += letter < 0x80 ? static_cast<char>(letter) : '?';
    return ascii;
}

std::int32_t dwordOf(const std::string& bytes) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(bits);
}

}  // namespace

MemoryRegistry::Value MemoryRegistry::Value::dword(std::uint32_t v) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((v >> shift) & 0xFF);
    return {RegistryValueType::Dword, bytes};
}

MemoryRegistry::Value MemoryRegistry::Value::text(const std::string& s) {
    return {RegistryValueType::String, s};
}

MemoryRegistry::Value MemoryRegistry::Value::textInEveryLetter(const std::string& utf8) {
    return {RegistryValueType::String, utf8, true};
}

MemoryRegistry::Value MemoryRegistry::Value::expandText(const std::string& s) {
    return {RegistryValueType::ExpandString, s};
}

MemoryRegistry::Value MemoryRegistry::Value::binary(const std::string& bytes) {
    return {RegistryValueType::Other, bytes};
}

void MemoryRegistry::addKey(const std::string& path) { keys_[path]; }

void MemoryRegistry::setValue(const std::string& path, const std::string& name, const Value& value) {
    keys_[path].insert_or_assign(name, value);
}

std::optional<MemoryRegistry::Value> MemoryRegistry::value(const std::string& path,
                                                           const std::string& name) const {
    const auto key = keys_.find(path);
    if (key == keys_.end()) return std::nullopt;
    const auto found = key->second.find(name);
    if (found == key->second.end()) return std::nullopt;
    return found->second;
}

bool MemoryRegistry::hasKey(const std::string& path) const { return keys_.contains(path); }

bool MemoryRegistry::openKey(const std::string& path, bool create) {
    if (!hasKey(path)) {
        if (!create || failKeyCreation_) {
            openKey_.reset();
            return false;
        }
        addKey(path);
    }
    openKey_ = path;
    return true;
}

void MemoryRegistry::closeKey() { openKey_.reset(); }

const MemoryRegistry::Value* MemoryRegistry::openValue(const std::string& name) const {
    if (!openKey_) return nullptr;
    const Values& values = keys_.at(*openKey_);
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

RegistryValueType MemoryRegistry::valueType(const std::string& name) {
    const Value* v = openValue(name);
    return v ? v->type : RegistryValueType::Missing;
}

std::int32_t MemoryRegistry::readDword(const std::string& name) {
    const Value* v = openValue(name);
    if (!v || v->type != RegistryValueType::Dword || v->bytes.size() != 4)
        throw RegistryError("Invalid data type for '" + name + "'");
    return dwordOf(v->bytes);
}

const MemoryRegistry::Value& MemoryRegistry::openText(const std::string& name) const {
    const Value* v = openValue(name);
    if (!v) throw RegistryError("Missing value '" + name + "'");
    return *v;
}

std::string MemoryRegistry::readString(const std::string& name) {
    const Value& v = openText(name);
    return v.everyLetter ? asciiSpelling(upToNul(v.bytes)) : upToNul(v.bytes);
}

// The code page's bytes of plain ASCII texts, the only ones the tests store
// that way, are their UTF-8 too.
std::string MemoryRegistry::readUtf8String(const std::string& name) {
    return upToNul(openText(name).bytes);
}

void MemoryRegistry::write(const std::string& name, const Value& value) {
    if (failWrites_ || !openKey_ || name == failingValue_) throw RegistryError(failedToSetDataMessage(name));
    keys_.at(*openKey_).insert_or_assign(name, value);
    writes_.push_back({*openKey_, name, value});
}

void MemoryRegistry::writeDword(const std::string& name, std::int32_t value) {
    write(name, Value::dword(static_cast<std::uint32_t>(value)));
}

void MemoryRegistry::writeString(const std::string& name, const std::string& value) {
    write(name, Value::text(value));
}

void MemoryRegistry::writeUtf8String(const std::string& name, const std::string& value) {
    write(name, Value::textInEveryLetter(value));
}

std::ostream& operator<<(std::ostream& out, const MemoryRegistry::Value& value) {
    static const char* const typeNames[] = {"missing", "REG_DWORD", "REG_SZ", "REG_EXPAND_SZ", "other"};
    out << typeNames[static_cast<int>(value.type)] << (value.everyLetter ? " in every letter " : " ");
    if (value.type == RegistryValueType::Dword && value.bytes.size() == 4) return out << dwordOf(value.bytes);
    out << "[";
    for (unsigned char c : value.bytes) {
        if (c >= 0x20 && c < 0x7F)
            out << c;
        else
            out << "\\x" << std::hex << static_cast<int>(c) << std::dec;
    }
    return out << "]";
}

std::ostream& operator<<(std::ostream& out, const MemoryRegistry::Write& write) {
    return out << write.key << " : " << write.name << " = " << write.value;
}
