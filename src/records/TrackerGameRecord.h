#pragma once

#include <array>
#include <cstdint>

#include "records/FixedText.h"
#include "records/RecordBytes.h"

namespace quorvane {

// A Tracker game as the Records file's Tracker sections keep it. Hidden graph h (1..6) is trTypeA[h - 1].
struct TrackerGameRecord {
    static constexpr std::size_t kGameId = 0, kShotCount = 2, kTypeA = 4, kTypeB = 16, kHiddenGraphs = 28,
                                 kShotList = 183, kReserved = 804;

    std::int16_t gameId = 0;
    std::int16_t trShotCount = 0;
    std::array<std::int16_t, 6> trTypeA{};
    std::array<std::int16_t, 6> trTypeB{};
    FixedText<155> hiddenGraphs{};
    FixedText<621> shotList{};
    std::array<std::uint8_t, 220> reserved{};

    static TrackerGameRecord fromBytes(const RecordBytes& bytes);
    RecordBytes toBytes() const;

    bool operator==(const TrackerGameRecord&) const = default;
};

}  // namespace quorvane
