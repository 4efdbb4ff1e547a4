/*
 * Does the work of the game subcommands without a screen: a seeded generator builds boards,
 * ZogletsGame plays the given steps against views that draw nothing, and saved games and Records
 * entries are read and replayed through ReplayAllShots. Each command builds one ordered JSON
 * object, so keys print in the order they are inserted, and prints it through PrintJson. Refusals
 * go through RefuseCommand, and exitCode is set to 0 only once the object has been printed.
 */
#include "games/zoglets/cli/GameCommands.h"

#include <cstdio>
#include <random>

#include "games/common/cli/GameCommandSupport.h"
#include "games/zoglets/Board.h"
#include "games/zoglets/BoardMaker.h"
#include "games/zoglets/SavedGameFile.h"
#include "games/zoglets/StoredGameLoad.h"
#include "games/zoglets/ZogletsGame.h"
#include "games/zoglets/ZogletsReplay.h"
#include "platform/NullPlotSurface.h"
#include "platform/posix/PosixFileSystem.h"
#include "records/TamperCode.h"

namespace quorvane {

namespace {

using Json = nlohmann::ordered_json;

// The generator of a command's game, from its seed.
class SeededGenerator : public Random {
public:
    // The same seed gives the same draws, so the seed printed with a board rebuilds that board in
    // a later command.
    explicit SeededGenerator(std::uint64_t seed) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

std::uint64_t seedOf(const GameBoardOptions& options) {
    return SeedOrNew(options.seed);
}

template <typename T, std::size_t N>
Json arrayOf(const std::array<T, N>& values) {
    Json array = Json::array();
    for (const T& v : values)
        array.push_back(v);
    return array;
}

// Cells are stored row by row, 21 to a row: the column minus 10 is x and the row minus 8 is y, so
// cell 0 is [-10, -8] and cell 22 is [-9, -7]. Cells holding 0 are left out.
Json boardCells(const GraphRequest& request) {
    Json cells = Json::array();
    for (int cell = 0; cell < GraphRequest::BoardCells; ++cell) {
        const std::int16_t value = request.Board[static_cast<std::size_t>(cell)];
        if (value != 0) cells.push_back(Json::array({cell % 21 - 10, cell / 21 - 8, value}));
    }
    return cells;
}

Json shotList(const std::vector<std::string>& shots) {
    Json list = Json::array();
    for (const auto& shot : shots)
        list.push_back(JsonText(shot));
    return list;
}

// The capitalised keys are the ones game play prints for the same values, so the outputs of the
// two commands line up.
Json replayedShotJson(const ReplayedShot& shot) {
    return Json{{"shot", shot.number},        {"equation", JsonText(shot.equation)},
                {"accepted", shot.accepted},  {"Outcome", shot.outcome},
                {"HitsThisShot", shot.hits},  {"Score", shot.score},
                {"RerodLeft", shot.rerodLeft}};
}

// Each byte becomes two lowercase hex digits, so the 36 bytes give 72 characters; the three-char
// buffer holds both digits and the terminator.
std::string hexOf(const std::array<std::uint8_t, 36>& bytes) {
    std::string hex;
    for (std::uint8_t b : bytes) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    return hex;
}

// The message a refused or unreadable saved game gets.
std::string refusalOf(const SavedGameRead& read, const std::string& path) {
    // Any status other than these two falls to the unreadable message, which carries the read's
    // reason.
    switch (read.status) {
        case SavedGameStatus::NotSavedGame:
            return NotSavedGameMessage(path);
        case SavedGameStatus::Changed:
            return ChangedGameMessage(path);
        default:
            return SavedGameUnreadableMessage(path, read.reason);
    }
}

// finalScore is the score after the last replayed shot, or 0 when the record holds none.
Json replayJson(const GlobGameRecord& record, GameLevel level) {
    Json shots = Json::array();
    std::int16_t finalScore = 0;
    for (const ReplayedShot& shot : ReplayAllShots(record, level)) {
        shots.push_back(replayedShotJson(shot));
        finalScore = shot.score;
    }
    return Json{{"level", levelName(level)}, {"shots", shots}, {"finalScore", finalScore}};
}

}  // namespace

void RunGameNew(const GameBoardOptions& options, CommandIo& io) {
    const std::uint64_t seed = seedOf(options);
    SeededGenerator random(seed);
    const GlobTable table = BoardMaker(random).make(options.level);
    GraphRequest request;
    SetUpBoard(request, table, options.level);
    Json json{{"level", levelName(options.level)},
              {"seed", seed},
              {"globX", arrayOf(table.globX)},
              {"globY", arrayOf(table.globY)},
              {"Board", boardCells(request)}};
    PrintJson(io, json);
    io.exitCode = 0;
}

void RunGamePlay(const GameBoardOptions& options, const std::vector<GamePlayStep>& steps,
                 const std::optional<std::string>& savePath, CommandIo& io) {
    const std::uint64_t seed = seedOf(options);
    SeededGenerator random(seed);
    NullPlotSurface grid;
    StoredMessageLine message, score;
    NoPictureCopy copy;
    // The grid draws nothing and the message lines only keep their text, so the game runs without
    // a window while message.text() still gives what the screen would show.
    ZogletsGame game({grid, message, score, copy}, ZogletsServices{random});
    game.NewGame(options.level);

    Json played = Json::array();
    for (const GamePlayStep& step : steps) {
        Json entry = Json::object();
        bool acted = false;
        switch (step.kind) {
            case GamePlayStep::Kind::Shot:
                entry["step"] = "shot";
                entry["equation"] = JsonText(step.equation);
                // As on the screen, the equation is typed before Graph Equation is clicked, so the
                // game sees the entry change first.
                game.EquationChanged(step.equation);
                acted = game.GraphEquation(step.equation).acted;
                break;
            case GamePlayStep::Kind::Undo:
                entry["step"] = "undo";
                acted = game.UndoLastShot();
                break;
            case GamePlayStep::Kind::Restart:
                entry["step"] = "restart";
                // acted is whether Restart Game was enabled before the call, that is, whether the
                // screen would have let it be clicked.
                acted = game.controls().restartGameEnabled;
                game.RestartGame();
                break;
        }
        // Every step records the whole state it left, whether it acted or not, so a step that did
        // nothing still shows where the game stands.
        entry["acted"] = acted;
        entry["Score"] = game.score();
        entry["HitsThisShot"] = game.hitsThisShot();
        entry["RerodLeft"] = game.rerodLeft();
        entry["shots"] = shotList(game.shots());
        entry["message"] = JsonText(message.text());
        entry["over"] = game.over();
        played.push_back(std::move(entry));
    }

    const GlobTable table = game.globTable();
    Json json{{"level", levelName(options.level)},
              {"seed", seed},
              {"globX", arrayOf(table.globX)},
              {"globY", arrayOf(table.globY)},
              {"steps", played},
              {"Score", game.score()},
              {"over", game.over()}};
    FileStatus saved = FileStatus::success();
    if (savePath) {
        PosixFileSystem files;
        // The empty text is passed as the equation being typed at the moment of the save.
        saved = WriteSavedGame(files, *savePath, game.RecordForSaving("", random));
        if (saved.ok()) json["saved"] = JsonText(*savePath);
    }
    // The JSON is printed even when the save failed, with "saved" added only after a success.
    // exitCode is set to 0 first, and the refusal that follows reports the failure, as "unknown
    // error" when the file system gave no text.
    PrintJson(io, json);
    io.exitCode = 0;
    if (!saved.ok())
        RefuseCommand(io, SavingFailedMessage(saved.text.empty() ? "unknown error" : saved.text));
}

void RunGameShow(const std::string& path, CommandIo& io) {
    PosixFileSystem files;
    std::vector<std::uint8_t> bytes;
    // A failed read keeps its status and skips the decode; a failure of either step is reported
    // through refusalOf.
    SavedGameRead read = ReadSavedGameBytes(files, path, bytes);
    if (read.ok()) read = DecodeSavedGame(bytes);
    if (!read.ok()) {
        RefuseCommand(io, refusalOf(read, path));
        return;
    }
    const GlobGameRecord& r = read.record;
    Json shots = Json::array();
    for (const auto& shot : r.shot)
        shots.push_back(JsonText(shot.text()));
    // Fields are printed as stored, with the checksum as hex. A file that fails the tamper test is
    // still shown, with tamperTest false.
    Json json{{"path", JsonText(path)},
              {"gameId", r.gameId},
              {"globX", arrayOf(r.globX)},
              {"globY", arrayOf(r.globY)},
              {"shotCount", r.shotCount},
              {"shot", shots},
              {"addedFlag", r.addedFlag},
              {"saveMark", r.saveMark},
              {"pendingEquation", JsonText(r.pendingEquation.text())},
              {"saveInfo", arrayOf(r.saveInfo)},
              {"checksumText", hexOf(r.checksumText)},
              {"tamperTest", passesTamperTest(r)}};
    PrintJson(io, json);
    io.exitCode = 0;
}

void RunGameReplayFile(const std::string& path, CommandIo& io) {
    PosixFileSystem files;
    const SavedGameRead read = ReadSavedGame(files, path);
    if (!read.ok()) {
        RefuseCommand(io, refusalOf(read, path));
        return;
    }
    Json json{{"path", JsonText(path)}};
    json.update(replayJson(read.record, read.level));
    PrintJson(io, json);
    io.exitCode = 0;
}

void RunGameReplayRecords(const std::string& recordsPath, GameLevel level, int rank, CommandIo& io) {
    ToolRecordsAccess records(io.err);
    // When the Records file is refused, the command stops before loading and prints no JSON.
    if (records.refusesFile(recordsPath, io)) return;
    const StoredGameLoad load = LoadStoredGame(records.access, recordsPath, level, rank);
    // A Failed load only sets exit code 1 here; a Refused one goes through RefuseCommand with the
    // load's message.
    if (load.status == StoredGameLoad::Status::Failed) {
        io.exitCode = 1;
        return;
    }
    if (load.status == StoredGameLoad::Status::Refused) {
        RefuseCommand(io, load.message);
        return;
    }
    // A ChangedWarning load is still replayed after its message goes to io.err. tamperTest is true
    // only for an Ok load, so it is false here.
    if (load.status == StoredGameLoad::Status::ChangedWarning) io.err << load.message << "\n";
    Json json{{"records", JsonText(recordsPath)},
              {"section", shortNameOf(sectionOf(level))},
              {"rank", rank},
              {"name", JsonText(load.playerName)},
              {"date", JsonText(load.date)},
              {"storedScore", load.storedScore},
              {"tamperTest", load.status == StoredGameLoad::Status::Ok}};
    json.update(replayJson(load.record, level));
    PrintJson(io, json);
    io.exitCode = 0;
}

}  // namespace quorvane
