#pragma once

#include <array>
#include <string>

#include "engine/GraphSession.h"
#include "practice/PracticeTarget.h"

namespace quorvane {

class Random;

// The state of one practice screen. Lists keep their count in [0] and their entries in [1..].
struct PracticeState {
    int currentType = 0;   // 1..6; 0 only before the first Mixed Graphs problem
    int currentLevel = 0;  // 1..levelCount; 0 in random levels before the first draw
    int levelCount = 20;
    int menuChoice = 1;  // 1..5 the Practice menu item; 6 random levels
    int menuItem = 0;    // the Practice menu item to check (0..4), or -1 for "&Mixed Graphs"
    int attempts = 0;    // answers graphed for the current problem
    bool answerSeen = false;
    bool asymptotesShown = false;
    std::array<int, 7> typeList{};
    std::array<int, 7> typeDeck{};                   // the types not yet drawn in this cycle
    std::array<std::array<int, 21>, 7> levelDeck{};  // per type, the levels not yet drawn
    TermSet target;                                  // the target's coefficients (coefA, coefG, coefH, coefC)
    TargetReference reference;                       // targetX, targetY
    std::string answerText;
    std::array<float, 7> diff{};
};

// Chooses the type and level of the next problem of a practice of random levels: each type of the
// list once per cycle in random order, and within a type each admitted level once before any
// repeats (lines from level 5, parabolas from 7, hyperbolas like X^2/4-Y^2/9=1 from 2).
void DrawRandomLevel(PracticeState& state, Random& random);

}  // namespace quorvane
