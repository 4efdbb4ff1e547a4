#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "records/FixedText.h"
#include "records/PasswordField.h"
#include "records/RecordBytes.h"

namespace quorvane {

// The index record of one section of a Records file (records 1, 12, 23 and 34). Record 1 also carries
// the file's title, passwords and sound settings. Ranks and slots are numbered 1..10 as in the file;
// the arrays below are indexed from 0, so rank r is rankSlot[r - 1] and slot s is score[s - 1].
struct SectionIndex {
    static constexpr int kSlots = 10;

    // Byte offsets within the record.
    static constexpr std::size_t kCount = 0, kMinScore = 2, kRankSlot = 4, kScore = 24, kName = 44,
                                 kGameId = 344, kRegularPassword = 364, kMasterPassword = 464, kDate = 564,
                                 kSoundOff = 664, kSoundLocked = 666, kFormatTag1 = 668, kFormatTag2 = 670,
                                 kTitle = 672, kReserved62 = 732, kMarker = 794, kReservedTail = 804;
    static constexpr const char* kMarkerText = "Quillmarsh";

    std::int16_t count = 0;
    std::int16_t minScore = 0;
    std::array<std::int16_t, kSlots> rankSlot{};
    std::array<std::int16_t, kSlots> score{};
    std::array<FixedText<30>, kSlots> name{};
    std::array<std::int16_t, kSlots> gameId{};
    PasswordField regularPassword{};
    PasswordField masterPassword{};
    std::array<FixedText<10>, kSlots> date{};
    std::int16_t soundOff = 0;
    std::int16_t soundLocked = 0;
    std::int16_t formatTag1 = 0;
    std::int16_t formatTag2 = 0;
    FixedText<60> title{};
    FixedText<62> reserved62{};
    FixedText<10> marker{};
    std::array<std::uint8_t, 220> reservedTail{};

    static SectionIndex fromBytes(const RecordBytes& bytes);
    RecordBytes toBytes() const;

    bool hasMarker() const;
    // What reading does to an index whose marker is missing: blank master password, sound on and
    // switchable, blank title and dates, the format tags and the marker. The games, the regular password
    // and the rest stay as read.
    void initialiseIfUnmarked();

    // 1-based accessors.
    int slotAtRank(int rank) const { return rankSlot[static_cast<std::size_t>(rank - 1)]; }
    int scoreOfSlot(int slot) const { return score[static_cast<std::size_t>(slot - 1)]; }
    int gameIdOfSlot(int slot) const { return gameId[static_cast<std::size_t>(slot - 1)]; }
    std::string nameOfSlot(int slot) const { return name[static_cast<std::size_t>(slot - 1)].text(); }
    std::string dateOfSlot(int slot) const { return date[static_cast<std::size_t>(slot - 1)].text(); }

    bool soundInitiallyOff() const { return soundOff != 0; }
    bool soundIsLocked() const { return soundLocked != 0; }

    bool operator==(const SectionIndex&) const = default;
};

}  // namespace quorvane
