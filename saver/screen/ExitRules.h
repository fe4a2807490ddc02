#pragma once

// What an input event asks of the saver window, which acts on it.
enum class InputDecision { Nothing, NextSong, ExitRequest };

inline constexpr int kRightArrowKey = 39;  // VK_RIGHT
// Mouse moves that may follow a password dialog and must not end the saver.
inline constexpr int kMovesIgnoredAfterPasswordCheck = 5;
// A move must reach this far in both directions to count.
inline constexpr int kExitMovement = 3;

// The right arrow skips to the next song; any other key ends the saver.
InputDecision classifyKey(int virtualKey);

// The mouse movement rule: only a clear move in both directions from the
// first recorded position ends the saver, so a jolted desk or a slow drift
// along one axis does not.
class ExitRules {
public:
    // Forgets the reference point; the next move only records it.
    void reset();
    InputDecision mouseMoved(int x, int y);
    // After an exit request in saver mode that may have shown the password
    // dialog: the moves that follow are ignored.
    void ignoreNextMoves() { movesToIgnore_ = kMovesIgnoredAfterPasswordCheck; }

    int movesToIgnore() const { return movesToIgnore_; }

private:
    static constexpr int kUnrecorded = -1;

    int referenceX_ = kUnrecorded;
    int referenceY_ = kUnrecorded;
    int movesToIgnore_ = 0;
};
