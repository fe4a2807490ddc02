#include "saver/screen/ExitRules.h"

#include <cstdlib>

InputDecision classifyKey(int virtualKey) {
    return virtualKey == kRightArrowKey ? InputDecision::NextSong : InputDecision::ExitRequest;
}

void ExitRules::reset() {
    referenceX_ = kUnrecorded;
    referenceY_ = kUnrecorded;
}

InputDecision ExitRules::mouseMoved(int x, int y) {
    if (movesToIgnore_ > 0) {
        --movesToIgnore_;
        return InputDecision::Nothing;
    }
    if (referenceX_ == kUnrecorded && referenceY_ == kUnrecorded) {
        referenceX_ = x;
        referenceY_ = y;
        return InputDecision::Nothing;
    }
    // Measured from the reference point, not the previous move, so a slow
    // drift adds up.
    if (std::abs(x - referenceX_) >= kExitMovement && std::abs(y - referenceY_) >= kExitMovement) {
        referenceX_ = x;
        referenceY_ = y;
        return InputDecision::ExitRequest;
    }
    return InputDecision::Nothing;
}
