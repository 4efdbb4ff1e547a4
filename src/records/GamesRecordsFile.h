#pragma once

#include <string>

#include "records/SoundSettings.h"

namespace quorvane {

// The games' Records file: where Zoglets and Tracker save record-scoring games.
struct GamesRecordsFile {
    std::string path;
    std::string title;
    bool readOnly = false;  // the games then never offer a game to the Records
    SoundSettings sound;

    bool operator==(const GamesRecordsFile&) const = default;
};

// Whether a finished game is offered to the Records: never into a read-only file, never twice, and only
// when it beats the lowest score of a full section (any positive score otherwise).
inline bool mayOfferGame(const GamesRecordsFile& file, int sectionMinScore, int score, bool alreadyAdded) {
    return !file.readOnly && !alreadyAdded && sectionMinScore < score && score > 0;
}

}  // namespace quorvane
