#pragma once

#include <string>
#include <vector>

namespace quorvane {

// The menu choice of a practice of random levels (every Mixed Graphs practice, and the "mixed
// difficulty" option of the level choice).
inline constexpr int RandomLevelsChoice = 6;

// What the choice screens hand to the practice screen when they open it.
struct PracticeStart {
    int menuChoice = 1;         // 1..5: the Practice menu item; 6: random levels
    int type = 1;               // graph type 1..6, or 0 for Mixed Graphs
    int startingLevel = 1;      // 0 for random levels
    std::vector<int> typeList;  // the types offered, in order

    bool operator==(const PracticeStart&) const = default;
};

// The caption word of a graph type 0..6: "Mixed Graphs", "Lines", "Parabolas", "Circles",
// "Ellipses", "Hyperbolas" (both kinds).
std::string PracticeSectionName(int type);

}  // namespace quorvane
