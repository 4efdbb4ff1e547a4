#include "games/zoglets/cli/GameCommands.h"

#include <cstdio>
#include <random>

#include "games/zoglets/Board.h"
#include "games/zoglets/BoardMaker.h"
#include "games/zoglets/SavedGameFile.h"
#include "games/zoglets/StoredGameLoad.h"
#include "games/zoglets/ZogletsGame.h"
#include "games/zoglets/ZogletsReplay.h"
#include "platform/BusyPointer.h"
#include "platform/NullPlotSurface.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SystemClock.h"
#include "records/RecordsFile.h"
#include "records/TamperCode.h"

namespace quorvane {

namespace {

using Json = nlohmann::ordered_json;

// The generator of a command's game, from its seed.
class SeededGenerator : public Random {
public:
    explicit SeededGenerator(std::uint64_t seed) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

std::uint64_t seedOf(const GameBoardOptions& options) {
    if (options.seed) return *options.seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// The Records layer's questions have no one to answer them here: each message goes to the error
// stream and every Retry/Cancel question is cancelled.
class ToolDialogs : public Dialogs {
public:
    explicit ToolDialogs(std::ostream& err) : err_(err) {}
    DialogAnswer message(const std::string& text, const std::string&, DialogButtons buttons,
                         DialogIcon) override {
        err_ << text << "\n";
        switch (buttons) {
            case DialogButtons::Ok:
                return DialogAnswer::Ok;
            case DialogButtons::YesNo:
                return DialogAnswer::No;
            default:
                return DialogAnswer::Cancel;
        }
    }
    std::optional<std::string> openFile(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> saveFile(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> askText(const std::string&, const std::string&, const std::string&,
                                       int) override {
        return std::nullopt;
    }

private:
    std::ostream& err_;
};

template <typename T, std::size_t N>
Json arrayOf(const std::array<T, N>& values) {
    Json array = Json::array();
    for (const T& v : values)
        array.push_back(v);
    return array;
}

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

Json replayedShotJson(const ReplayedShot& shot) {
    return Json{{"shot", shot.number},        {"equation", JsonText(shot.equation)},
                {"accepted", shot.accepted},  {"Outcome", shot.outcome},
                {"HitsThisShot", shot.hits},  {"Score", shot.score},
                {"RerodLeft", shot.rerodLeft}};
}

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
    switch (read.status) {
        case SavedGameStatus::NotSavedGame:
            return NotSavedGameMessage(path);
        case SavedGameStatus::Changed:
            return ChangedGameMessage(path);
        default:
            return SavedGameUnreadableMessage(path, read.reason);
    }
}

void refuse(CommandIo& io, const std::string& message) {
    io.err << message << "\n";
    io.exitCode = 1;
}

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
                game.EquationChanged(step.equation);
                acted = game.GraphEquation(step.equation).acted;
                break;
            case GamePlayStep::Kind::Undo:
                entry["step"] = "undo";
                acted = game.UndoLastShot();
                break;
            case GamePlayStep::Kind::Restart:
                entry["step"] = "restart";
                acted = game.controls().restartGameEnabled;
                game.RestartGame();
                break;
        }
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
        saved = WriteSavedGame(files, *savePath, game.RecordForSaving("", random));
        if (saved.ok()) json["saved"] = JsonText(*savePath);
    }
    PrintJson(io, json);
    io.exitCode = 0;
    if (!saved.ok()) refuse(io, SavingFailedMessage(saved.text.empty() ? "unknown error" : saved.text));
}

void RunGameShow(const std::string& path, CommandIo& io) {
    PosixFileSystem files;
    std::vector<std::uint8_t> bytes;
    SavedGameRead read = ReadSavedGameBytes(files, path, bytes);
    if (read.ok()) read = DecodeSavedGame(bytes);
    if (!read.ok()) {
        refuse(io, refusalOf(read, path));
        return;
    }
    const GlobGameRecord& r = read.record;
    Json shots = Json::array();
    for (const auto& shot : r.shot)
        shots.push_back(JsonText(shot.text()));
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
        refuse(io, refusalOf(read, path));
        return;
    }
    Json json{{"path", JsonText(path)}};
    json.update(replayJson(read.record, read.level));
    PrintJson(io, json);
    io.exitCode = 0;
}

void RunGameReplayRecords(const std::string& recordsPath, GameLevel level, int rank, CommandIo& io) {
    PosixFileSystem files;
    const LengthResult length = files.length(recordsPath);
    if (!length.status.ok()) {
        refuse(io, "File " + recordsPath + " was not found.");
        return;
    }
    if (auto wrong = RecordsFile::lengthTestMessage(recordsPath, length.length)) {
        refuse(io, *wrong);
        return;
    }
    SystemClock clock;
    ToolDialogs dialogs(io.err);
    NoBusyPointer busy;
    RecordsAccess access(files, clock, dialogs, busy);
    const StoredGameLoad load = LoadStoredGame(access, recordsPath, level, rank);
    if (load.status == StoredGameLoad::Status::Failed) {
        io.exitCode = 1;
        return;
    }
    if (load.status == StoredGameLoad::Status::Refused) {
        refuse(io, load.message);
        return;
    }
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
