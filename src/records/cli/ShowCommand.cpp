/*
 * Prints a Records file's title, sound settings, whether each password is blank and every
 * section's ranked games as one JSON object. It reads only the index record of each section. The
 * file is opened shared, all index records are read into memory, and the file is closed before any
 * output is built. The first section's index also carries the file-wide title, sound and password
 * fields. The status stays failed until the JSON has been printed, so any read that fails ends the
 * command with only its message.
 */
#include "records/PasswordField.h"
#include "records/RecordsSection.h"
#include "records/SectionIndex.h"
#include "records/SectionInvariants.h"
#include "records/cli/CommandSupport.h"

namespace quorvane {

void RunRecordsShow(const std::string& path, RecordsCommandEnvironment& env, CommandIo& io) {
    using Json = nlohmann::ordered_json;
    // Set before any step that can fail, so every early return below leaves the failed status.
    io.exitCode = kExitFailed;
    if (!passesLengthTest(env.files, path, io.err)) return;

    RecordsAccess access(env.files, env.clock, env.dialogs, env.busy);
    std::unique_ptr<RandomAccessFile> file;
    if (access.openRecordsShared(path, file) != 0) return;
    // Indexed by each section's enum value cast to int, so the sections in kAllSections must have
    // the values 0 to 3.
    SectionIndex indexes[4];
    for (RecordsSection s : kAllSections) {
        if (access.readSectionIndex(path, *file, indexRecordOf(s), indexes[static_cast<int>(s)]) != 0) return;
    }
    // Everything below works on the index copies in memory; the file is not touched again.
    file->close();

    // The first section's index is the one whose title, sound and password fields describe the
    // whole file.
    const SectionIndex& record1 = indexes[0];
    Json json = Json::object();
    json["path"] = JsonText(path);
    json["title"] = JsonText(record1.title.text());
    json["soundOff"] = record1.soundInitiallyOff();
    json["soundLocked"] = record1.soundIsLocked();
    json["regularPasswordBlank"] = isBlankPassword(record1.regularPassword);
    json["masterPasswordBlank"] = isBlankPassword(record1.masterPassword);
    Json sections = Json::array();
    for (RecordsSection s : kAllSections) {
        const SectionIndex& index = indexes[static_cast<int>(s)];
        Json section = Json::object();
        section["section"] = shortNameOf(s);
        section["name"] = displayNameOf(s);
        section["count"] = static_cast<int>(index.count);
        section["minScore"] = static_cast<int>(index.minScore);
        Json games = Json::array();
        // Without a usable ranking the count and minimum score are still reported, but the games
        // list stays empty.
        if (hasUsableRanking(index)) {
            // Ranks run from 1 to count. For example, with count 3 the ranks 1, 2 and 3 are each
            // mapped to the slot that holds them, and the game's data is read from that slot.
            for (int rank = 1; rank <= index.count; ++rank) {
                const int slot = index.slotAtRank(rank);
                Json game = Json::object();
                game["rank"] = rank;
                game["slot"] = slot;
                game["score"] = index.scoreOfSlot(slot);
                game["name"] = JsonText(index.nameOfSlot(slot));
                game["date"] = JsonText(index.dateOfSlot(slot));
                game["gameId"] = index.gameIdOfSlot(slot);
                games.push_back(std::move(game));
            }
        }
        section["games"] = std::move(games);
        sections.push_back(std::move(section));
    }
    json["sections"] = std::move(sections);
    PrintJson(io, json);
    io.exitCode = kExitOk;
}

}  // namespace quorvane
