/*
 * Offers a finished game to its section of the games' Records file. OfferFinishedGame checks that
 * the file may take games and reads the section index through readSection. It then asks the player
 * through the Records dialogs and stamps the game with an id from DrawGameId. The caller may seal
 * the game before RecordsAccess admits it, and the outcome is shown in a message box. The busy
 * pointer runs during the read and during the admission; the message line is set before the
 * admission and cleared after it.
 */
#include "games/common/RecordsOffer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace quorvane {

namespace {

// The section's index as the file holds it now; nothing when the file cannot be opened or read (the
// Records layer has said why).
std::optional<SectionIndex> readSection(RecordsOfferServices& services, RecordsSection section) {
    RecordsAccess& access = services.access;
    // Busy is shown before the open and reset on every path, a failed open included.
    services.busy.showBusy();
    std::unique_ptr<RandomAccessFile> file;
    std::optional<SectionIndex> index;
    // Both calls return 0 on success; the file is closed only when the open succeeded.
    if (access.openRecordsShared(services.file.path, file) == 0) {
        SectionIndex read;
        if (access.readSectionIndex(services.file.path, *file, indexRecordOf(section), read) == 0)
            index = read;
        file->close();
    }
    services.busy.showIdle();
    return index;
}

// An empty name counts as blank too.
bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

}  // namespace

std::int16_t DrawGameId(Random& random) {
    // CInt rounds halves to even, as nearbyint does in the default rounding mode.
    const double id = std::nearbyint(random.next() * 10000.0);
    return static_cast<std::int16_t>(std::clamp(id, 0.0, 10000.0));
}

OfferOutcome OfferFinishedGame(RecordsOfferServices& services, RecordsSection section, std::int16_t score,
                               bool alreadyAdded, StoredGame& game, MessageLine& message,
                               const std::function<void(StoredGame&)>& seal) {
    // This is checked before any file access, so a read-only file or a game already added shows no
    // dialog at all.
    if (services.file.readOnly || alreadyAdded) return OfferOutcome::NotOffered;
    const std::optional<SectionIndex> index = readSection(services, section);
    if (!index || !mayOfferGame(services.file, index->minScore, score, alreadyAdded))
        return OfferOutcome::NotOffered;

    Dialogs& dialogs = services.access.dialogs();
    const std::string title = recordsTitleOf(section);
    if (dialogs.message(kOfferQuestion, title, DialogButtons::YesNo, DialogIcon::Question) !=
        DialogAnswer::Yes)
        return OfferOutcome::Declined;
    const std::optional<std::string> name = dialogs.askText(kNamePrompt, title, "", kNameLength);
    // A cancelled dialog or a name of only blanks counts as declining, and nothing has been
    // written yet.
    if (!name || isBlank(*name)) return OfferOutcome::Declined;

    message.setText(kUpdatingRecordsMessage);
    message.repaint();
    services.busy.showBusy();
    const std::string date = services.access.clock().todayText();
    const std::int16_t gameId = DrawGameId(services.random);
    // The id is set on whichever record type the StoredGame holds, before seal runs, so seal sees
    // it.
    std::visit([gameId](auto& record) { record.gameId = gameId; }, game);
    if (seal) seal(game);
    const std::int16_t result =
        services.access.admitGame(services.file.path, indexRecordOf(section), firstGameRecordOf(section),
                                  game, *name, date, score, gameId);
    message.setText("");
    services.busy.showIdle();

    const OfferOutcome outcome =
        result == 0 ? OfferOutcome::Added : (result == -2 ? OfferOutcome::Refused : OfferOutcome::Failed);
    const char* text = outcome == OfferOutcome::Added     ? kGameAddedMessage
                       : outcome == OfferOutcome::Refused ? kGameRefusedMessage
                                                          : kGameNotAddedMessage;
    dialogs.message(text, title, DialogButtons::Ok, DialogIcon::Information);
    return outcome;
}

}  // namespace quorvane
