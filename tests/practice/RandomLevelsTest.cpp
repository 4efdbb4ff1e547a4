#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "SeededTestRandom.h"
#include "practice/PracticeState.h"

namespace quorvane {
namespace {

using testing_support::SeededTestRandom;

PracticeState WithTypes(const std::vector<int>& types) {
    PracticeState s;
    s.menuChoice = 6;
    s.typeList[0] = static_cast<int>(types.size());
    for (std::size_t i = 0; i < types.size(); ++i)
        s.typeList[i + 1] = types[i];
    s.typeDeck = s.typeList;
    return s;
}

// Lines and Hyperbolas checked: each cycle of three holds one line and one hyperbola of each kind.
TEST(RandomLevels, EveryTypeOfTheListComesUpOncePerCycle) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeededTestRandom random(seed);
        PracticeState s = WithTypes({1, 5, 6});
        for (int cycle = 0; cycle < 10; ++cycle) {
            std::multiset<int> types;
            for (int i = 0; i < 3; ++i) {
                DrawRandomLevel(s, random);
                types.insert(s.currentType);
                EXPECT_EQ(s.levelCount, s.currentType > 2 ? 10 : 20);
            }
            EXPECT_EQ(types, (std::multiset<int>{1, 5, 6})) << "seed " << seed;
        }
    }
}

// Within a type every admitted level once before any repeats: lines from 5, parabolas from 7,
// hyperbolas like X^2/4-Y^2/9=1 from 2, the others from 1.
TEST(RandomLevels, EveryAdmittedLevelOnceBeforeAnyRepeats) {
    const std::map<int, int> lowest = {{1, 5}, {2, 7}, {3, 1}, {4, 1}, {5, 2}, {6, 1}};
    for (const auto& [type, low] : lowest) {
        SeededTestRandom random(static_cast<std::uint64_t>(type));
        PracticeState s = WithTypes({type});
        const int count = (type > 2 ? 10 : 20) - low + 1;
        for (int round = 0; round < 3; ++round) {
            std::set<int> levels;
            for (int i = 0; i < count; ++i) {
                DrawRandomLevel(s, random);
                EXPECT_EQ(s.currentType, type);
                levels.insert(s.currentLevel);
            }
            EXPECT_EQ(static_cast<int>(levels.size()), count) << "type " << type;
            EXPECT_EQ(*levels.begin(), low) << "type " << type;
            EXPECT_EQ(*levels.rbegin(), type > 2 ? 10 : 20) << "type " << type;
        }
    }
}

}  // namespace
}  // namespace quorvane
