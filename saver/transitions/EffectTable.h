#pragma once

#include <array>
#include <string>

class TransitionEngine;

using StartOperation = void (*)(TransitionEngine&, int effectIndex, const std::string& path);

// One row per effect, in the order of the TransEffects enable string and of
// the setup dialog's effect list.
struct EffectRow {
    int index;
    const char* name;
    int storedIndex;
    int minFrameInterval;
    int maxFrameInterval;
    StartOperation start;
};

inline constexpr int kEffectCount = 30;
extern const std::array<EffectRow, kEffectCount> kEffectTable;

// The step operation selected by a stored index; nothing for 0 or above 30.
void dispatchStep(TransitionEngine& engine, int storedIndex);
