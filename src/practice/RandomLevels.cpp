#include "levels/LevelTable.h"
#include "platform/Random.h"
#include "practice/PracticeState.h"

namespace quorvane {

namespace {

// The lowest levels a random practice skips, by type.
int SkippedLevels(int type) {
    switch (type) {
        case 1:
            return 4;
        case 2:
            return 6;
        case 5:
            return 1;
        default:
            return 0;
    }
}

// Takes a random entry of a counted list and moves the last one into its place.
template <std::size_t N>
int DrawFrom(std::array<int, N>& deck, Random& random) {
    int j = 1 + static_cast<int>(deck[0] * random.next());
    if (j > deck[0]) j = deck[0];
    const int value = deck[static_cast<std::size_t>(j)];
    deck[static_cast<std::size_t>(j)] = deck[static_cast<std::size_t>(deck[0])];
    --deck[0];
    return value;
}

}  // namespace

void DrawRandomLevel(PracticeState& s, Random& random) {
    if (s.typeDeck[0] == 0) s.typeDeck = s.typeList;
    s.currentType = DrawFrom(s.typeDeck, random);
    s.levelCount = LevelCountOf(s.currentType);
    auto& levels = s.levelDeck[static_cast<std::size_t>(s.currentType)];
    if (levels[0] == 0) {
        const int skipped = SkippedLevels(s.currentType);
        levels[0] = s.levelCount - skipped;
        for (int i = 1; i <= levels[0]; ++i)
            levels[static_cast<std::size_t>(i)] = skipped + i;
    }
    s.currentLevel = DrawFrom(levels, random);
}

}  // namespace quorvane
