#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// The kinds of registry value the settings rules tell apart.
enum class RegistryValueType { Missing, Dword, String, ExpandString, Other };

// A registry failure, with the message the user sees in the error box
// (for instance "Failed to set data for 'ShowFlag'").
class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message of a failed write, the same from every implementation.
inline std::string failedToSetDataMessage(const std::string& valueName) {
    return "Failed to set data for '" + valueName + "'";
}

// One open key of the current user's hive at a time, as the settings store
// needs it. The Windows registry implements it in the program; an in-memory
// one serves the native tests.
class RegistryAccess {
public:
    virtual ~RegistryAccess() = default;

    // Opens the key at path ("\Software\..." counts from the root), creating
    // it when asked. False when it cannot be opened; a later write then
    // raises RegistryError, which is how a key that cannot be created shows.
    virtual bool openKey(const std::string& path, bool create) = 0;
    virtual void closeKey() = 0;

    virtual RegistryValueType valueType(const std::string& name) = 0;
    // Raises RegistryError unless the value exists as a REG_DWORD.
    virtual std::int32_t readDword(const std::string& name) = 0;
    // The stored bytes up to the first NUL, unexpanded; raises RegistryError
    // for a missing value.
    virtual std::string readString(const std::string& name) = 0;
    // Raise RegistryError "Failed to set data for '<name>'" on failure.
    virtual void writeDword(const std::string& name, std::int32_t value) = 0;
    virtual void writeString(const std::string& name, const std::string& value) = 0;

    // The same for a text that keeps every letter, as UTF-8
    // (toolkit/text/Utf8.h): a folder the user chose. readString gives a
    // letter outside the ANSI code page as '?'; these keep it.
    virtual std::string readUtf8String(const std::string& name) = 0;
    virtual void writeUtf8String(const std::string& name, const std::string& value) = 0;
};
