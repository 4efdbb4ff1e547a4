#include <cmath>
#include <limits>

#include "records/GlobGameRecord.h"
#include "records/RecordsSection.h"
#include "records/StoredGame.h"
#include "records/TamperCode.h"
#include "records/TrackerGameRecord.h"
#include "records/cli/CommandSupport.h"
#include "platform/JsonWriter.h"

namespace quorvane {

namespace {

std::optional<std::int16_t> parseScore(const std::string& text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// Record 1 of the game file, read through the shared open (a file shorter than a record reads as zeros
// beyond its end).
std::optional<RecordBytes> readGameFile(RecordsCommandEnvironment& env, const std::string& path,
                                        std::ostream& err) {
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
    if (game.saveMark != GlobGameRecord::kSaveMark || game.saveInfo[2] < 3) {
        err << "File " << path
            << " is not a saved Zoglets game, or it is in an earlier format no longer supported.  Try "
               "another file.\n";
        return std::nullopt;
    }
    if (!passesTamperTest(game)) {
        err << "File " << path
            << " appears to have been changed since it was saved.  Please select another file.\n";
        return std::nullopt;
    }
    int level = section == RecordsSection::ZogletsNovice ? 0 : 1;
    if (game.saveInfo[1] != level) {
        err << "File " << path << " holds a game of the other level.\n";
        return std::nullopt;
    }
    return game;
}

}  // namespace

int runAdmit(const CommandArgs& args, std::ostream& out, std::ostream& err, RecordsCommandEnvironment& env) {
    auto sectionName = args.option("--section");
    auto scoreText = args.option("--score");
    auto name = args.option("--name");
    if (args.positional.size() != 1 || !sectionName || !scoreText || !name) {
        err << "usage: records admit PATH --section zn|ze|tn|te --score N --name NAME [--game FILE]\n";
        return kExitUsage;
    }
    const std::string& path = args.positional[0];
    auto section = sectionFromShortName(*sectionName);
    if (!section) {
        err << "records admit: --section must be zn, ze, tn or te\n";
        return kExitUsage;
    }
    auto score = parseScore(*scoreText);
    if (!score) {
        err << "records admit: --score must be a whole number from 1 to 32767\n";
        return kExitUsage;
    }
    if (name->find_first_not_of(' ') == std::string::npos) {
        err << "records admit: --name must not be empty\n";
        return kExitUsage;
    }
    if (!passesLengthTest(env.files, path, err)) return kExitFailed;
    if (env.files.isReadOnly(path)) {
        err << "File " << path
            << " is marked \"Read Only\".  You will not be able to save record scoring games in it.\n";
        return kExitFailed;
    }

    const auto gameId = static_cast<std::int16_t>(std::lround(env.random.next() * 10000));
    StoredGame game;
    if (isZogletsSection(*section)) {
        GlobGameRecord glob;
        if (auto gamePath = args.option("--game")) {
            auto saved = savedGlobGame(env, *gamePath, *section, err);
            if (!saved) return kExitFailed;
            glob = *saved;
        } else {
            for (auto& shot : glob.shot)
                shot.setBlank();
        }
        glob.gameId = gameId;
        glob.addedFlag = 0;
        storeTamperCode(glob, env.random);
        game = glob;
    } else {
        TrackerGameRecord tracker;
        if (auto gamePath = args.option("--game")) {
            auto bytes = readGameFile(env, *gamePath, err);
            if (!bytes) return kExitFailed;
            tracker = TrackerGameRecord::fromBytes(*bytes);
        }
        tracker.gameId = gameId;
        game = tracker;
    }

    RecordsAccess access(env.files, env.clock, env.dialogs, env.busy);
    int slot = 0;
    std::int16_t result = access.admitGame(path, indexRecordOf(*section), firstGameRecordOf(*section), game,
                                           *name, env.clock.todayText(), *score, gameId, &slot);
    const char* message = result == 0 ? "Your game has been added to the Records."
                          : result == -2
                              ? "Your game was NOT added to the Records.  Someone just saved a game with "
                                "your score or a higher score."
                              : "Your game was NOT added to the Records.";
    JsonWriter json(out);
    json.beginObject()
        .field("path", path)
        .field("section", shortNameOf(*section))
        .field("score", static_cast<int>(*score))
        .field("result", static_cast<int>(result))
        .field("message", message);
    if (result == 0) json.field("slot", slot).field("gameId", static_cast<int>(gameId));
    json.endObject();
    out << '\n';
    return result == 0 ? kExitOk : result == -2 ? kExitGameRefused : kExitFailed;
}

}  // namespace quorvane
