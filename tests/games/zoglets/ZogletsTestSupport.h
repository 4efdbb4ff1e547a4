#pragma once

#include "GameTestRandom.h"
#include "TemporaryFolder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "games/zoglets/GameLevel.h"
#include "games/zoglets/GlobTable.h"
#include "records/GlobGameRecord.h"

namespace quorvane::testing {

using WorldPoint = std::pair<int, int>;  // x, y

// A game record with the given globs (and absorbers) at world points, no shots, the save mark and
// format of a saved game of its level.
inline GlobGameRecord RecordWithBoard(GameLevel level, const std::vector<WorldPoint>& globs,
                                      const std::vector<WorldPoint>& absorbers = {}) {
    GlobGameRecord record;
    GlobTable table;
    int k = 1;
    for (auto [x, y] : globs)
        table.setEntry(k++, {x + 10, y + 8});
    k = GlobTable::kGlobs + 1;
    for (auto [x, y] : absorbers)
        table.setEntry(k++, {x + 10, y + 8});
    table.storeIn(record);
    for (auto& shot : record.shot)
        shot.setBlank();
    record.pendingEquation.setBlank();
    record.saveMark = GlobGameRecord::kSaveMark;
    record.saveInfo = {3, static_cast<std::int16_t>(level), 3, 5};
    return record;
}

// Thirteen globs: three on y = 1 (Y=1 takes them for 7 points), two on x = 3 (X=3 takes them for 3),
// the others away from those lines and from y = 7.
inline std::vector<WorldPoint> PlainGlobs() {
    return {{-5, 1}, {2, 1},  {7, 1}, {3, -2},  {3, 4},  {-8, -6}, {-6, 6},
            {0, -4}, {5, -6}, {8, 5}, {-3, -3}, {-9, 3}, {6, -3}};
}

// Thirteen globs on three rows, so three shots end the game: Y=-6 (5 globs, 31 points), Y=2 (5 globs,
// 31 points) and Y=5 (3 globs, 7 points): 69 in all.
inline std::vector<WorldPoint> ThreeRowGlobs() {
    return {{-9, -6}, {-7, -6}, {-5, -6}, {-3, -6}, {-1, -6}, {1, 2}, {3, 2},
            {5, 2},   {7, 2},   {9, 2},   {-8, 5},  {-4, 5},  {0, 5}};
}

using TempFolder = TemporaryFolder;

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace quorvane::testing
