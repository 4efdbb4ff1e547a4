#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/BusyPointer.h"
#include "platform/MessageLine.h"
#include "platform/Random.h"
#include "records/GamesRecordsFile.h"
#include "records/RecordsAccess.h"
#include "records/RecordsSection.h"
#include "records/StoredGame.h"

namespace quorvane {

// What a game needs to offer a finished game to the Records: the games' Records file, the way in (with
// its dialogs and clock), the generator of game ids and the screen's busy pointer.
struct RecordsOfferServices {
    RecordsAccess& access;
    GamesRecordsFile file;
    Random& random;
    BusyPointer& busy;
};

enum class OfferOutcome {
    NotOffered,  // read-only file, already added, unreadable section, or not above its lowest score
    Declined,    // the player said No or cancelled the name dialog
    Added,
    Refused,  // another station filled the section with games scoring at least as much meanwhile
    Failed,
};

// The system's words of the offer.
inline constexpr const char* kOfferQuestion =
    "Congratulations!  Do you want to add your game to the Records?";
inline constexpr const char* kNamePrompt = "Enter your name(s) for the records. (Limit is 30 characters.)";
inline constexpr int kNameLength = 30;
inline constexpr const char* kUpdatingRecordsMessage = "One moment -- updating the Records";
inline constexpr const char* kGameAddedMessage = "Your game has been added to the Records.";
inline constexpr const char* kGameRefusedMessage =
    "Your game was NOT added to the Records.  Someone just saved a game with your score or a higher score.";
inline constexpr const char* kGameNotAddedMessage = "Your game was NOT added to the Records.";

// A new game id as the games draw it: CInt(Rnd x 10000), 0..10000.
std::int16_t DrawGameId(Random& random);

// A finished game's way into the Records, the same for both games: when the file may take games and
// the game has not been added yet, the section's index is read through a shared open; a game scoring
// above the section's lowest score is offered (Yes/No), the player's name asked, the game given its id
// and date, sealed (seal: the Zoglets tamper code; may be empty) and admitted under the lock, and the
// result shown in a box titled after the section's game. The message line shows the wait meanwhile
// and is cleared afterwards. game receives its id.
OfferOutcome OfferFinishedGame(RecordsOfferServices& services, RecordsSection section, std::int16_t score,
                               bool alreadyAdded, StoredGame& game, MessageLine& message,
                               const std::function<void(StoredGame&)>& seal);

}  // namespace quorvane
