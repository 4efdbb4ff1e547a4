#pragma once

#include <array>
#include <vector>

#include "games/zoglets/GameLevel.h"
#include "games/zoglets/GlobTable.h"
#include "platform/Random.h"

namespace quorvane {

// Makes the glob table of a new game from the random generator: 13 globs by the Novice or the Expert
// rule, then in an Expert game five shot absorbers where the glob columns and rows cross.
//
// The rules draw at random until a point fits, which ends at once with any fair generator. So that a
// generator stuck on a few values (or plain bad luck) cannot hang the game, each glob gets at most
// kDrawLimit attempts; after that the glob is chosen at random among every point the rule would
// accept, and the absorbers, whose passes can repeat for ever when a pass places nothing, take the
// free crossing of a candidate column and row nearest the head of the lists instead.
class BoardMaker {
public:
    static constexpr int kDrawLimit = 10000;

    // How the last board came about, for tests: the globs that needed the search, and whether an
    // absorber pass placed nothing and the crossings were searched.
    struct Fallbacks {
        int globs = 0;
        int absorberSearches = 0;
    };

    explicit BoardMaker(Random& random) : random_(random) {}

    GlobTable make(GameLevel level);
    const Fallbacks& fallbacks() const { return fallbacks_; }

private:
    void clear();
    int drawColumn();  // 1..19
    int drawRow();     // 1..15
    // The point and its four orthogonal neighbours hold no glob.
    bool clearAround(int column, int row) const;
    void placeGlob(GlobTable& table, int column, int row);
    void placeNovice(GlobTable& table);
    void placeExpertGlobs(GlobTable& table);
    void placeAbsorbers(GlobTable& table);
    // One point at random among those given; false when there are none.
    bool pickAmong(const std::vector<std::array<int, 2>>& points, int& column, int& row);

    Random& random_;
    Fallbacks fallbacks_;
    int placed_ = 0;
    std::array<int, kBoardColumns * kBoardRows> cells_{};  // 0 empty, 1 glob, 2 absorber
    std::array<int, kBoardColumns> columnCount_{};
    std::array<int, kBoardRows> rowCount_{};
};

}  // namespace quorvane
