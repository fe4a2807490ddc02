#include "tests/win/support/RegistryProbe.h"

#include <cstring>
#include <stdexcept>

#include "toolkit/win32/Handles.h"
#include "toolkit/win32/WideText.h"

namespace bench {

StoredValue StoredValue::dword(std::uint32_t value) {
    StoredValue v{REG_DWORD, std::vector<unsigned char>(4)};
    std::memcpy(v.bytes.data(), &value, 4);
    return v;
}

StoredValue StoredValue::text(const std::string& value, DWORD type) {
    StoredValue v{type, std::vector<unsigned char>(value.begin(), value.end())};
    v.bytes.push_back(0);
    return v;
}

StoredValue StoredValue::wideText(const std::wstring& value) {
    StoredValue v{REG_SZ, std::vector<unsigned char>((value.size() + 1) * sizeof(wchar_t)), true};
    std::memcpy(v.bytes.data(), value.c_str(), v.bytes.size());
    return v;
}

std::wstring StoredValue::asWideText() const {
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    return text.substr(0, text.find(L'\0'));
}

std::uint32_t StoredValue::asDword() const {
    if (bytes.size() != 4) throw std::logic_error("not a DWORD");
    std::uint32_t value;
    std::memcpy(&value, bytes.data(), 4);
    return value;
}

std::string StoredValue::asText() const {
    return std::string(reinterpret_cast<const char*>(bytes.data()),
                       strnlen(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool RegistryProbe::keyExists() const {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root_, keyPath_.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

void RegistryProbe::deleteKey() const {
    win::UniqueLibrary advapi(LoadLibraryA("advapi32.dll"));
    using DeleteTree = LONG(WINAPI*)(HKEY, LPCSTR);
    auto deleteTree = reinterpret_cast<DeleteTree>(
        reinterpret_cast<void*>(GetProcAddress(advapi.get(), "RegDeleteTreeA")));
    if (!deleteTree) throw std::runtime_error("RegDeleteTreeA is missing");
    deleteTree(root_, keyPath_.c_str());
}

std::optional<StoredValue> RegistryProbe::read(const std::string& name) const {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root_, keyPath_.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    win::UniqueKey owned(key);
    StoredValue value;
    DWORD size = 0;
    if (RegQueryValueExA(key, name.c_str(), nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    value.bytes.resize(size);
    RegQueryValueExA(key, name.c_str(), nullptr, &value.type, value.bytes.data(), &size);
    value.bytes.resize(size);
    return value;
}

std::optional<StoredValue> RegistryProbe::readWide(const std::string& name) const {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root_, keyPath_.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    win::UniqueKey owned(key);
    const std::wstring wideName = win::wideFromAnsi(name);
    StoredValue value;
    value.wide = true;
    DWORD size = 0;
    if (RegQueryValueExW(key, wideName.c_str(), nullptr, &value.type, nullptr, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    value.bytes.resize(size);
    RegQueryValueExW(key, wideName.c_str(), nullptr, &value.type, value.bytes.data(), &size);
    value.bytes.resize(size);
    return value;
}

std::vector<std::string> RegistryProbe::valueNames() const {
    std::vector<std::string> names;
    HKEY key = nullptr;
    if (RegOpenKeyExA(root_, keyPath_.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return names;
    win::UniqueKey owned(key);
    for (DWORD i = 0;; ++i) {
        char name[256];
        DWORD length = sizeof name;
        if (RegEnumValueA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        names.emplace_back(name, length);
    }
    return names;
}

void RegistryProbe::write(const std::string& name, const StoredValue& value) const {
    HKEY key = nullptr;
    if (RegCreateKeyExA(root_, keyPath_.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot create " + keyPath_);
    win::UniqueKey owned(key);
    const auto size = static_cast<DWORD>(value.bytes.size());
    const LONG result =
        value.wide ? RegSetValueExW(key, win::wideFromAnsi(name).c_str(), 0, value.type,
                                    value.bytes.data(), size)
                   : RegSetValueExA(key, name.c_str(), 0, value.type, value.bytes.data(), size);
    if (result != ERROR_SUCCESS) throw std::runtime_error("cannot write " + name);
}

void RegistryProbe::deleteValue(const std::string& name) const {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root_, keyPath_.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    win::UniqueKey owned(key);
    RegDeleteValueA(key, name.c_str());
}

}  // namespace bench
