#pragma once

#include <array>
#include <cstdint>

#include "records/FixedText.h"
#include "records/RecordBytes.h"

namespace quorvane {

// A Zoglets game: the record of a Records file's Zoglets sections and record 1 of a saved game file.
// Arrays are indexed from 0: glob g (1..18) is globX[g - 1], shot n (1..13) is shot[n - 1].
struct GlobGameRecord {
    static constexpr int kGlobEntries = 18;
    static constexpr int kShots = 13;
    static constexpr std::int16_t kSaveMark = -18882;

    static constexpr std::size_t kGameId = 0, kGlobX = 2, kGlobY = 38, kShotCount = 74, kShot = 76,
                                 kAddedFlag = 804, kSaveMarkOffset = 806, kPendingEquation = 808,
                                 kSaveInfo = 864, kChecksumText = 872, kReserved = 908;

    std::int16_t gameId = 0;
    std::array<std::int16_t, kGlobEntries> globX{};
    std::array<std::int16_t, kGlobEntries> globY{};
    std::int16_t shotCount = 0;
    std::array<FixedText<56>, kShots> shot{};
    std::int16_t addedFlag = 0;
    std::int16_t saveMark = 0;
    FixedText<56> pendingEquation{};
    std::array<std::int16_t, 4> saveInfo{};
    std::array<std::uint8_t, 36> checksumText{};
    std::array<std::uint8_t, 116> reserved{};

    static GlobGameRecord fromBytes(const RecordBytes& bytes);
    RecordBytes toBytes() const;

    bool operator==(const GlobGameRecord&) const = default;
};

}  // namespace quorvane
