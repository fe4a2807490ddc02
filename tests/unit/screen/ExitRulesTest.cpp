// What keys and mouse moves ask of the saver window.

#include <gtest/gtest.h>

#include <vector>

#include "saver/screen/ExitRules.h"

namespace {

using D = InputDecision;

// One step of a scripted mouse path. The expected answer depends on the moves before it, so a Move
// means nothing outside its list.
struct Move {
    int x;
    int y;
    InputDecision expected;
};

struct MoveCase {
    const char* name;
    std::vector<Move> moves;
};

// Feeds the moves in order to one rules object, which carries the reference from move to move.
// EXPECT lets the script run on after a mismatch, so a later failure may only follow from an
// earlier one.
void expectDecisions(ExitRules& rules, const MoveCase& c) {
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
        const Move& m = c.moves[i];
        EXPECT_EQ(rules.mouseMoved(m.x, m.y), m.expected) << c.name << ", move " << i;
    }
}

// Both distances must be at least 3. From (100, 100), the move to (102, 150) is 2 across and
// fails. The next, (150, 102), is 2 down and fails too, though it lies 48 both ways from the move
// before: a refused move leaves the reference alone. After an exit at (103, 103), (105, 105) is
// just 2 away, and (106, 106) asks again.
TEST(ExitRules, MovementMustReachThreePixelsBothWaysFromTheReference) {
    const std::vector<MoveCase> cases = {
        {"first move only records", {{500, 500, D::Nothing}}},
        {"three both ways", {{100, 100, D::Nothing}, {103, 103, D::ExitRequest}}},
        {"three both ways, backwards", {{100, 100, D::Nothing}, {97, 97, D::ExitRequest}}},
        {"mixed signs", {{100, 100, D::Nothing}, {97, 104, D::ExitRequest}}},
        {"two is not enough on one axis",
         {{100, 100, D::Nothing}, {102, 150, D::Nothing}, {150, 102, D::Nothing}}},
        {"purely horizontal, however far",
         {{100, 100, D::Nothing}, {300, 100, D::Nothing}, {900, 100, D::Nothing}}},
        {"purely vertical, however far",
         {{100, 100, D::Nothing}, {100, 400, D::Nothing}, {100, 0, D::Nothing}}},
        {"a slow drift adds up",
         {{100, 100, D::Nothing},
          {101, 101, D::Nothing},
          {102, 102, D::Nothing},
          {103, 103, D::ExitRequest}}},
        {"the reference moves to the exit point",
         {{100, 100, D::Nothing},
          {103, 103, D::ExitRequest},
          {105, 105, D::Nothing},
          {106, 106, D::ExitRequest}}},
    };
    for (const MoveCase& c : cases) {
        // A fresh object for each case, or the last case's reference would judge the first move of
        // the next.
        ExitRules rules;
        expectDecisions(rules, c);
    }
}

TEST(ExitRules, FiveMovesAfterThePasswordCheckAreIgnored) {
    ExitRules rules;
    ASSERT_EQ(rules.mouseMoved(100, 100), D::Nothing);
    rules.ignoreNextMoves();
    // Each of these is 100 pixels from the reference both ways and would ask for an exit if it
    // counted.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rules.mouseMoved(200, 200), D::Nothing) << i;
    EXPECT_EQ(rules.movesToIgnore(), 0);
    EXPECT_EQ(rules.mouseMoved(200, 200), D::ExitRequest) << "measured from the reference";
}

TEST(ExitRules, IgnoredMovesDoNotRecordTheReference) {
    ExitRules rules;
    rules.ignoreNextMoves();
    // The first five come before a reference exists. Had one of them been recorded, (50, 50) would
    // be at least 45 away and exit; instead it becomes the reference.
    expectDecisions(rules, {"ignored, then recorded",
                            {{1, 1, D::Nothing},
                             {2, 2, D::Nothing},
                             {3, 3, D::Nothing},
                             {4, 4, D::Nothing},
                             {5, 5, D::Nothing},
                             {50, 50, D::Nothing},
                             {53, 53, D::ExitRequest}}});
}

TEST(ExitRules, ResetForgetsTheReference) {
    ExitRules rules;
    ASSERT_EQ(rules.mouseMoved(100, 100), D::Nothing);
    rules.reset();
    // 200 pixels from the forgotten reference, so Nothing here shows that this move was recorded
    // as a first one.
    EXPECT_EQ(rules.mouseMoved(300, 300), D::Nothing);
    EXPECT_EQ(rules.mouseMoved(301, 301), D::Nothing);
}

TEST(ExitRules, OnlyTheRightArrowSkipsTheSong) {
    EXPECT_EQ(classifyKey(39), D::NextSong);
    // 38 and 40 lie on either side of the right arrow's 39, so a range test in place of an exact
    // match would fail here.
    for (int key : {37, 38, 40, 13, 27, 32, 18, 0x5B, 0})
        EXPECT_EQ(classifyKey(key), D::ExitRequest) << key;
}

}  // namespace
