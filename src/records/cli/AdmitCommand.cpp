/*
 * Runs records admit. It checks the section, the score and the Records file, then builds a game
 * record for the section, either from a saved game file or blank, and gives it a fresh random game
 * id. RecordsAccess then admits the game to the section, and the outcome is reported as JSON and
 * an exit code. A Zoglets game from a file must be an unchanged save of the section's level and
 * gets a new tamper code. A Tracker game from a file must pass trackerGameProblem instead.
 */
#include <cmath>

#include "records/GlobGameRecord.h"
#include "records/RecordsSection.h"
#include "records/StoredGame.h"
#include "records/StoredGameCheck.h"
#include "records/TamperCode.h"
#include "records/TrackerGameRecord.h"
#include "records/cli/CommandSupport.h"

namespace quorvane {

namespace {

// Record 1 of the game file, read through the shared open (a file shorter than a record reads as zeros
// beyond its end).
std::optional<RecordBytes> readGameFile(RecordsCommandEnvironment& env, const std::string& path,
                                        std::ostream& err) {
    // The existence check comes first, so a missing file gets its own message rather than a failed
    // read.
    if (!env.files.exists(path)) {
        err << "File " << path << " was not found.\n";
        return std::nullopt;
    }
    RecordsAccess access(env.files, env.clock, env.dialogs, env.busy);
    auto bytes = readRecord(access, path, 1);
    if (!bytes) err << "Reading file " << path << ", record 1, failed.\n";
    return bytes;
}

// A saved Zoglets game of the section's level that has not been changed outside the program.
std::optional<GlobGameRecord> savedGlobGame(RecordsCommandEnvironment& env, const std::string& path,
                                            RecordsSection section, std::ostream& err) {
    auto bytes = readGameFile(env, path, err);
    if (!bytes) return std::nullopt;
    GlobGameRecord game = GlobGameRecord::fromBytes(*bytes);
    // A save mark other than kSaveMark, or a saveInfo[2] below 3, is refused with the same
    // message.
    if (game.saveMark != GlobGameRecord::kSaveMark || game.saveInfo[2] < 3) {
        err << "File " << path
            << " is not a saved Zoglets game, or it is in an earlier format no longer supported.  Try "
               "another file.\n";
        return std::nullopt;
    }
    // The tamper test runs on the game as read, before any of its fields is changed here.
    if (!passesTamperTest(game)) {
        err << "File " << path
            << " appears to have been changed since it was saved.  Please select another file.\n";
        return std::nullopt;
    }
    // saveInfo[1] must be 0 for the Zoglets Novice section and 1 for any other section that
    // reaches this code.
    int level = section == RecordsSection::ZogletsNovice ? 0 : 1;
    if (game.saveInfo[1] != level) {
        err << "File " << path << " holds a game of the other level.\n";
        return std::nullopt;
    }
    return game;
}

}  // namespace

void RunRecordsAdmit(const RecordsAdmitOptions& options, RecordsCommandEnvironment& env, CommandIo& io) {
    const std::string& path = options.path;
    // The exit status starts as failed, so each early return below that sets nothing else leaves
    // it failed.
    io.exitCode = kExitFailed;
    const auto section = sectionFromShortName(options.section);
    if (!section) {
        UsageError(io, "records admit: --section must be zn, ze, tn or te");
        return;
    }
    // The range is checked before the narrowing cast, so an out-of-range score is refused rather
    // than wrapped.
    if (options.score < -32768 || options.score > 32767) {
        UsageError(io, "records admit: --score must be a whole number from -32768 to 32767");
        return;
    }
    const auto score = static_cast<std::int16_t>(options.score);
    // The length and read-only tests run before any game file is read, so an unusable target fails
    // early.
    if (!passesLengthTest(env.files, path, io.err)) return;
    if (env.files.isReadOnly(path)) {
        io.err << "File " << path
               << " is marked \"Read Only\".  You will not be able to save record scoring games in it.\n";
        return;
    }

    // The id is the random draw times 10000, rounded: a draw of 0.12345 gives 1235. The same id
    // goes into the record and to admitGame.
    const auto gameId = static_cast<std::int16_t>(std::lround(env.random.next() * 10000));
    StoredGame game;
    if (isZogletsSection(*section)) {
        GlobGameRecord glob;
        if (options.game) {
            auto saved = savedGlobGame(env, *options.game, *section, io.err);
            if (!saved) return;
            glob = *saved;
        } else {
            // Without a game file the shot fields are set blank, so the tamper code stored below
            // covers blank shots.
            for (auto& shot : glob.shot)
                shot.setBlank();
        }
        glob.gameId = gameId;
        glob.addedFlag = 0;
        // Every admitted Zoglets game, saved or blank, gets a freshly scrambled tamper code after
        // its id and added flag are set.
        storeTamperCode(glob, env.random);
        game = glob;
    } else {
        TrackerGameRecord tracker;
        if (options.game) {
            auto bytes = readGameFile(env, *options.game, io.err);
            if (!bytes) return;
            tracker = TrackerGameRecord::fromBytes(*bytes);
            // Tracker games carry no tamper code: only what can be a finished game of the section goes in.
            if (auto problem = trackerGameProblem(*section, tracker)) {
                io.err << "File " << *options.game << " is not a saved " << displayNameOf(*section)
                       << " game (" << *problem << ").  Try another file.\n";
                return;
            }
        }
        // A Tracker game without a file goes in with every field other than its id at the default
        // values.
        tracker.gameId = gameId;
        game = tracker;
    }

    RecordsAccess access(env.files, env.clock, env.dialogs, env.busy);
    // --wait bounds the wait for the lock; without it, the access keeps its own limit.
    if (options.waitSeconds) access.setLockWaitLimit(waitLimitMs(*options.waitSeconds));
    int slot = 0;
    const std::int16_t result =
        access.admitGame(path, indexRecordOf(*section), firstGameRecordOf(*section), game, options.name,
                         env.clock.todayText(), score, gameId, &slot);
    // Busy is the only failure with its own message and exit code; any other -1 falls through to
    // the generic message.
    if (result == -1 && access.lastFailure() == RecordsFailure::Busy) {
        io.err << busyMessage(path, "Your game was NOT added to the Records.") << '\n';
        io.exitCode = kExitBusy;
        return;
    }
    // A result of 0 means admitted (exit ok), -2 means refused because an equal or higher score
    // was just saved (exit game refused), and anything else is a plain failure.
    const char* message = result == 0 ? "Your game has been added to the Records."
                          : result == -2
                              ? "Your game was NOT added to the Records.  Someone just saved a game with "
                                "your score or a higher score."
                              : "Your game was NOT added to the Records.";
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["path"] = JsonText(path);
    json["section"] = shortNameOf(*section);
    json["score"] = static_cast<int>(score);
    json["result"] = static_cast<int>(result);
    json["message"] = message;
    // The slot and the game id are reported only when the game went in.
    if (result == 0) {
        json["slot"] = slot;
        json["gameId"] = static_cast<int>(gameId);
    }
    PrintJson(io, json);
    io.exitCode = result == 0 ? kExitOk : result == -2 ? kExitGameRefused : kExitFailed;
}

}  // namespace quorvane
