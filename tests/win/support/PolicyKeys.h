#pragma once

#include <map>
#include <string>

#include "tests/win/support/RegistryProbe.h"

namespace bench {

inline constexpr char kPolicyKey[] = "Software\\Policies\\Quorvane\\Ostrelle - QV";

inline RegistryProbe machinePolicyKey() { return RegistryProbe(kPolicyKey, HKEY_LOCAL_MACHINE); }
inline RegistryProbe userPolicyKey() { return RegistryProbe(kPolicyKey); }

// Settings an administrator fixes for one test, in the machine's and the
// user's policy keys; both go, with the maker's key above them, when the
// test ends, however it ends. Wine lets any process write HKEY_LOCAL_MACHINE.
class PolicyKeys {
public:
    using Values = std::map<std::string, StoredValue>;

    PolicyKeys(const Values& machine, const Values& user);
    ~PolicyKeys();
    PolicyKeys(const PolicyKeys&) = delete;
    PolicyKeys& operator=(const PolicyKeys&) = delete;
};

}  // namespace bench
