#include "saver/setup/EffectList.h"

#include <algorithm>

void fillEffectList(const std::string& transEffects, EffectChecks& list) {
    const int filled = std::min(static_cast<int>(transEffects.size()), list.count());
    for (int i = 0; i < filled; ++i) list.setChecked(i, transEffects[i] == '1');
}

void changeTransEffects(EffectChecks& list, std::string& transEffects) {
    // No click can reach the list while the string is half built.
    list.setEnabled(false);
    transEffects.clear();
    for (int i = 0; i < list.count(); ++i) transEffects += list.checked(i) ? '1' : '0';
    list.setEnabled(true);
}
