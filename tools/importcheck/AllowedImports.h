#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

// The imports reviewed as present in one version of Windows: the system's
// DLLs (their names in any case) and, for each, the functions checked.
class AllowedImports {
public:
    // One file a DLL, named after it ("kernel32.dll.txt"): a symbol a line
    // (a function's name, or "@n" for ordinal n); "#" starts a comment.
    static AllowedImports fromFolder(const std::filesystem::path& folder);

    void allow(const std::string& dll, const std::string& symbol);
    bool knowsDll(const std::string& dll) const;
    bool allows(const std::string& dll, const std::string& symbol) const;

private:
    std::map<std::string, std::set<std::string>> symbolsByDll_;
};
