#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/GraphSession.h"
#include "records/RecordsSection.h"

namespace quorvane {

// The two Zoglets games. The values are the level numbers stored in saved games and used as the
// engine's mode.
enum class GameLevel : std::int16_t { Novice = 0, Expert = 1 };

inline GraphMode modeOf(GameLevel level) {
    return level == GameLevel::Expert ? GraphMode::ExpertGame : GraphMode::NoviceGame;
}
// The Records section a finished game of the level goes to.
inline RecordsSection sectionOf(GameLevel level) {
    return level == GameLevel::Expert ? RecordsSection::ZogletsExpert : RecordsSection::ZogletsNovice;
}
// The equation box holds 25 characters in a Novice game and 38 in an Expert game.
inline int equationBoxLength(GameLevel level) {
    return level == GameLevel::Expert ? 38 : 25;
}
// Only an Expert game has shot absorbers.
inline bool hasAbsorbers(GameLevel level) {
    return level == GameLevel::Expert;
}
// A stored level number, when it is one.
inline std::optional<GameLevel> levelFromNumber(int number) {
    if (number == 0) return GameLevel::Novice;
    if (number == 1) return GameLevel::Expert;
    return std::nullopt;
}
inline std::string levelName(GameLevel level) {
    return level == GameLevel::Expert ? "expert" : "novice";
}

}  // namespace quorvane
