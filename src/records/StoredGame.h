#pragma once

#include <variant>

#include "records/GlobGameRecord.h"
#include "records/TrackerGameRecord.h"

namespace quorvane {

// The game record of either game, as a section of a Records file stores it.
using StoredGame = std::variant<GlobGameRecord, TrackerGameRecord>;

inline std::int16_t gameIdOf(const StoredGame& game) {
    return std::visit([](const auto& record) { return record.gameId; }, game);
}

inline RecordBytes bytesOf(const StoredGame& game) {
    return std::visit([](const auto& record) { return record.toBytes(); }, game);
}

}  // namespace quorvane
