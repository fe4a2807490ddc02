#include "toolkit/win32/Registry.h"

#include <vector>

#include "toolkit/win32/WideText.h"

namespace win {

namespace {

std::string relativeToRoot(const std::string& path) {
    return !path.empty() && path.front() == '\\' ? path.substr(1) : path;
}

RegistryError failedToSet(const std::string& name) {
    return RegistryError(failedToSetDataMessage(name));
}

RegistryError failedToGet(const std::string& name) {
    return RegistryError("Failed to get data for '" + name + "'");
}

}  // namespace

bool Registry::openKey(const std::string& path, bool create) {
    key_.reset();
    HKEY key = nullptr;
    const std::string subKey = relativeToRoot(path);
    LONG result;
    if (create) {
        result = RegCreateKeyExA(root_, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
    } else {
        result = RegOpenKeyExA(root_, subKey.c_str(), 0, KEY_READ, &key);
    }
    if (result != ERROR_SUCCESS) return false;
    key_.reset(key);
    return true;
}

RegistryValueType Registry::valueType(const std::string& name) {
    DWORD type = 0;
    if (!key_ || RegQueryValueExA(key_.get(), name.c_str(), nullptr, &type, nullptr, nullptr) !=
                     ERROR_SUCCESS)
        return RegistryValueType::Missing;
    switch (type) {
        case REG_DWORD: return RegistryValueType::Dword;
        case REG_SZ: return RegistryValueType::String;
        case REG_EXPAND_SZ: return RegistryValueType::ExpandString;
        default: return RegistryValueType::Other;
    }
}

std::int32_t Registry::readDword(const std::string& name) {
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    if (!key_ ||
        RegQueryValueExA(key_.get(), name.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value)
        throw failedToGet(name);
    return static_cast<std::int32_t>(value);
}

std::string Registry::readString(const std::string& name) {
    if (!key_) throw failedToGet(name);
    // The value may change size between the two calls; ask again if it grew.
    for (;;) {
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExA(key_.get(), name.c_str(), nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS)
            throw failedToGet(name);
        std::vector<char> bytes(size + 1, '\0');
        const LONG result = RegQueryValueExA(key_.get(), name.c_str(), nullptr, &type,
                                             reinterpret_cast<BYTE*>(bytes.data()), &size);
        if (result == ERROR_MORE_DATA) continue;
        if (result != ERROR_SUCCESS) throw failedToGet(name);
        bytes[size] = '\0';
        return std::string(bytes.data());  // up to the first NUL
    }
}

std::string Registry::readUtf8String(const std::string& name) {
    if (!key_) throw failedToGet(name);
    const std::wstring wideName = wideFromAnsi(name);
    for (;;) {
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExW(key_.get(), wideName.c_str(), nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS)
            throw failedToGet(name);
        // Room for an odd last byte and a final NUL the value may lack.
        std::vector<wchar_t> text(size / sizeof(wchar_t) + 2, L'\0');
        const LONG result = RegQueryValueExW(key_.get(), wideName.c_str(), nullptr, &type,
                                             reinterpret_cast<BYTE*>(text.data()), &size);
        if (result == ERROR_MORE_DATA) continue;
        if (result != ERROR_SUCCESS) throw failedToGet(name);
        text[size / sizeof(wchar_t)] = L'\0';
        return utf8FromWide(text.data());  // up to the first NUL
    }
}

void Registry::writeUtf8String(const std::string& name, const std::string& value) {
    const std::wstring text = wideFromUtf8(value);
    if (!key_ ||
        RegSetValueExW(key_.get(), wideFromAnsi(name).c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) != ERROR_SUCCESS)
        throw failedToSet(name);
}

void Registry::writeDword(const std::string& name, std::int32_t value) {
    const DWORD data = static_cast<DWORD>(value);
    if (!key_ || RegSetValueExA(key_.get(), name.c_str(), 0, REG_DWORD,
                                reinterpret_cast<const BYTE*>(&data), sizeof data) != ERROR_SUCCESS)
        throw failedToSet(name);
}

void Registry::writeString(const std::string& name, const std::string& value) {
    if (!key_ || RegSetValueExA(key_.get(), name.c_str(), 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(value.c_str()),
                                static_cast<DWORD>(value.size() + 1)) != ERROR_SUCCESS)
        throw failedToSet(name);
}

}  // namespace win
