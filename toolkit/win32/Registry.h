#pragma once

#include <windows.h>

#include "toolkit/registry/RegistryAccess.h"
#include "toolkit/win32/Handles.h"

namespace win {

// A key of HKEY_CURRENT_USER (or another root), opened one at a time.
class Registry final : public RegistryAccess {
public:
    explicit Registry(HKEY root = HKEY_CURRENT_USER) : root_(root) {}

    bool openKey(const std::string& path, bool create) override;
    void closeKey() override { key_.reset(); }

    RegistryValueType valueType(const std::string& name) override;
    std::int32_t readDword(const std::string& name) override;
    std::string readString(const std::string& name) override;
    void writeDword(const std::string& name, std::int32_t value) override;
    void writeString(const std::string& name, const std::string& value) override;
    std::string readUtf8String(const std::string& name) override;
    void writeUtf8String(const std::string& name, const std::string& value) override;

private:
    HKEY root_;
    UniqueKey key_;
};

}  // namespace win
