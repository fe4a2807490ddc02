#include "tests/win/support/PolicyKeys.h"

namespace bench {

namespace {

constexpr char kMakerPolicies[] = "Software\\Policies\\Quorvane";

void removeAll() {
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
        RegistryProbe(kMakerPolicies, root).deleteKey();
}

}  // namespace

PolicyKeys::PolicyKeys(const Values& machine, const Values& user) {
    removeAll();
    try {
        for (const auto& [name, value] : machine) machinePolicyKey().write(name, value);
        for (const auto& [name, value] : user) userPolicyKey().write(name, value);
    } catch (...) {
        removeAll();
        throw;
    }
}

PolicyKeys::~PolicyKeys() { removeAll(); }

}  // namespace bench
