#pragma once

#include <string>

#include "RecordsTestSupport.h"
#include "platform/testing/SequenceRandom.h"
#include "records/GlobGameRecord.h"
#include "records/TamperCode.h"

namespace quorvane::testing_support {

// A saved Zoglets game whose first shot names the score, so a stored copy can be told from any other.
inline GlobGameRecord savedGame(int score, int level = 0) {
    GlobGameRecord game;
    for (int g = 0; g < 13; ++g) {
        game.globX[g] = static_cast<std::int16_t>((g * 7 + score) % 21);
        game.globY[g] = static_cast<std::int16_t>((g * 5) % 17);
    }
    for (auto& shot : game.shot)
        shot.setBlank();
    game.shot[0].set("Y=" + std::to_string(score));
    game.shotCount = 1;
    game.saveMark = GlobGameRecord::kSaveMark;
    game.saveInfo = {3, static_cast<std::int16_t>(level), 3, 5};
    game.pendingEquation.setBlank();
    SequenceRandom random({0.42, 0.17, 0.93, 0.5});
    storeTamperCode(game, random);
    return game;
}

inline void writeSavedGame(const std::string& path, const GlobGameRecord& game) {
    RecordBytes bytes = game.toBytes();
    writeAll(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace quorvane::testing_support
