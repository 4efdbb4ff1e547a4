/*
 * Carries out the three tracker commands once their words are parsed, and prints each result as
 * one JSON object. New and play both build a ToolGame. It makes the generator from the seed, draws
 * the choice from it, and opens a TrackerGame on a surface that draws nothing and message lines
 * that keep their text. Play then drives that game step by step as the screen would, reading back
 * its message line, score, marks and history after each step. Replay loads a stored game from a
 * Records file and hands it to ReplayTrackerGame, then prints every replayed shot or refuses a
 * damaged record.
 */
#include "games/tracker/cli/TrackerCommandWork.h"

#include "games/common/cli/GameCommandSupport.h"
#include "games/tracker/StoredTrackerLoad.h"
#include "games/tracker/TrackerGame.h"
#include "games/tracker/TrackerReplay.h"
#include "platform/Dialogs.h"
#include "platform/NullPlotSurface.h"
#include "records/RecordsSection.h"
#include "ui/SeededRandom.h"

namespace quorvane {

namespace {

using Json = nlohmann::ordered_json;

// The seed actually used is printed in the header, so a run made without --seed can be repeated
// with it.
std::uint64_t seedOf(const TrackerGameOptions& options) {
    return SeedOrNew(options.seed);
}

// The hand-over the choice screens would make for the options, from the game's generator.
TrackerChoice choiceOf(const TrackerGameOptions& options, Random& random) {
    // Precondition: the options have passed TrackerOptionsProblem, because types[0] and, in a
    // Novice game, types[1] are read without a size check. A practice game passes its second type
    // only when two were given, so --types 3 gives a choice with no second type.
    switch (options.mode) {
        case TrackerMode::Practice:
            return PracticeChoice(options.types[0], options.types.size() > 1
                                                        ? std::optional<int>(options.types[1])
                                                        : std::nullopt);
        case TrackerMode::Novice:
            return NoviceChoice(options.types[0], options.types[1], random);
        case TrackerMode::Expert:
            break;
    }
    // Expert reaches here through the break; the draws made by NoviceChoice and ExpertChoice come
    // from the generator ToolGame later hands to the game.
    return ExpertChoice(options.expertGraphs, random);
}

const char* markName(int mark) {
    // Mark 2 prints as O; every other value, including one out of range, prints as X.
    return mark == 2 ? "O" : "X";
}

template <std::size_t N>
Json reals(const std::array<float, N>& values, std::size_t from) {
    Json list = Json::array();
    for (std::size_t i = from; i < N; ++i)
        list.push_back(JsonReal(values[i]));
    return list;
}

Json graphJson(int number, const HiddenGraph& g) {
    Json json = Json::object();
    // number is the graph's 1-based position in hiddenGraphs, counted by the caller.
    json["graph"] = number;
    json["type"] = g.type;
    json["mark"] = markName(g.mark);
    json["level"] = g.level;
    json["answerText"] = JsonText(g.equation);
    json["coefA"] = reals(g.terms.coef, 1);
    json["coefG"] = reals(g.terms.scale, 1);
    json["coefH"] = reals(g.terms.shift, 1);
    json["coefC"] = JsonReal(g.terms.constant);
    json["GraphKind"] = g.reference.graphKind;
    // Only key points 1 and 2 are printed; index 0 of these arrays is left out.
    json["KeyPointX"] = Json::array({JsonReal(g.reference.keyPointX[1]), JsonReal(g.reference.keyPointX[2])});
    json["KeyPointY"] = Json::array({JsonReal(g.reference.keyPointY[1]), JsonReal(g.reference.keyPointY[2])});
    json["anchor"] = Json::array({JsonReal(g.reference.anchorX), JsonReal(g.reference.anchorY)});
    return json;
}

Json marksJson(const std::vector<ProbeMark>& marks) {
    Json list = Json::array();
    for (const ProbeMark& m : marks)
        list.push_back(Json{{"graph", m.graph},
                            {"mark", markName(m.mark)},
                            {"x", JsonReal(m.x)},
                            {"y", JsonReal(m.y)},
                            {"pixelX", m.pixelX},
                            {"pixelY", m.pixelY}});
    return list;
}

Json typesJson(const TrackerChoice& choice) {
    Json types = Json::array();
    // At most two types are printed: a one-graph practice choice gives only typeOf(1), and a
    // choice of 5 graphs still gives only typeOf(1) and typeOf(2).
    for (int i = 1; i <= std::min(choice.graphs, 2); ++i)
        types.push_back(choice.typeOf(i));
    return types;
}

Json scoreJson(const TrackerGame& game) {
    // Null whenever the game does not show a score, which the command's documentation gives as the
    // practice case.
    return game.scoreShown() ? Json(game.score()) : Json(nullptr);
}

Json legendJson(const Legend& legend) {
    Json list = Json::array();
    for (const LegendItem& item : legend.items)
        list.push_back(Json{{"mark", markName(item.mark)}, {"text", item.text}});
    return list;
}

// Opens the game of the options as the game screen does, with its own generator.
struct ToolGame {
    // Members are built in declaration order, so random exists before choiceOf draws from it, and
    // choice exists before the game opens on it. Moving random or choice below game would hand
    // them over unconstructed.
    NullPlotSurface grid;
    NoBoardCopy copy;
    StoredMessageLine message;
    StoredMessageLine score;
    NoEntryHost host;
    SeededRandom random;
    TrackerChoice choice;
    TrackerGame game;

    explicit ToolGame(const TrackerGameOptions& options, std::uint64_t seed)
        : random(seed),
          choice(choiceOf(options, random)),
          game({grid, copy, message, score}, host, {random}) {
        // Opening in the constructor makes hiddenGraphs, the legend and the record readable as
        // soon as the ToolGame exists.
        game.Open(choice);
    }

    Json header(const TrackerGameOptions& options, std::uint64_t seed) const {
        Json json = Json::object();
        json["level"] = TrackerModeName(options.mode);
        json["seed"] = seed;
        json["types"] = typesJson(choice);
        return json;
    }
};

// Forfeit's question answered Yes, as the command's step says.
class YesDialogs : public Dialogs {
public:
    // Every question, Forfeit's included, is answered Yes; the file and text prompts below return
    // no value.
    DialogAnswer message(const std::string&, const std::string&, DialogButtons, DialogIcon) override {
        return DialogAnswer::Yes;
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
};

Json recordJson(const TrackerGameRecord& record) {
    Json typeA = Json::array(), typeB = Json::array();
    // Exactly six type slots of each list are printed, whatever the number of hidden graphs.
    for (std::size_t i = 0; i < 6; ++i) {
        typeA.push_back(record.trTypeA[i]);
        typeB.push_back(record.trTypeB[i]);
    }
    // The shot list's raw bytes go through JsonText as one string.
    return Json{
        {"gameId", record.gameId},
        {"trShotCount", record.trShotCount},
        {"trTypeA", typeA},
        {"trTypeB", typeB},
        {"hiddenGraphs", JsonText(record.hiddenGraphs.trimmedAnsi())},
        {"shotList", JsonText(std::string(record.shotList.bytes().begin(), record.shotList.bytes().end()))}};
}

const char* replayEndName(TrackerReplayEnd end) {
    switch (end) {
        case TrackerReplayEnd::AllFound:
            return "allFound";
        case TrackerReplayEnd::HistoryCutShort:
            return "historyCutShort";
        case TrackerReplayEnd::Damaged:
            return "damaged";
        case TrackerReplayEnd::None:
            break;
    }
    // A run whose end is still None is reported as shotsDone rather than under an end of its own.
    return "shotsDone";
}

}  // namespace

std::string TrackerOptionsProblem(const TrackerGameOptions& options) {
    // The checks run in order: every type's range first, then a repeated pair, then the count each
    // mode needs, and the first failure is the only message. For example, Novice with --types 2,2
    // passes the range check and fails on the duplicate.
    for (int type : options.types) {
        if (type < 1 || type > ChoosableTypeCount)
            return "--types are graph types from 1 to 5 (5 stands for both kinds of hyperbola)";
    }
    const std::size_t n = options.types.size();
    if (n == 2 && options.types[0] == options.types[1]) return "--types must be two different types";
    switch (options.mode) {
        case TrackerMode::Practice:
            if (n < 1 || n > 2) return "a practice game needs --types with one or two types";
            break;
        case TrackerMode::Novice:
            if (n != 2) return "a Novice game needs --types with two types";
            break;
        case TrackerMode::Expert:
            // Expert types are drawn by ExpertChoice, so any --types is refused; --graphs is
            // range-checked only for Expert.
            if (n != 0) return "an Expert game draws its own types: no --types";
            if (options.expertGraphs < 3 || options.expertGraphs > 6) return "--graphs must be 3 to 6";
            break;
    }
    // Empty means the options are usable.
    return "";
}

void RunTrackerNew(const TrackerGameOptions& options, CommandIo& io) {
    const std::uint64_t seed = seedOf(options);
    ToolGame tool(options, seed);
    Json json = tool.header(options, seed);
    Json graphs = Json::array();
    int number = 0;
    // Graphs are numbered from 1 in hiddenGraphs order.
    for (const HiddenGraph& g : tool.game.hiddenGraphs())
        graphs.push_back(graphJson(++number, g));
    json["graphs"] = graphs;
    json["legend"] = legendJson(tool.game.legend());
    json["hiddenGraphs"] = JsonText(tool.game.record().hiddenGraphs.trimmedAnsi());
    PrintJson(io, json);
    io.exitCode = 0;
}

void RunTrackerPlay(const TrackerGameOptions& options, const std::vector<TrackerPlayStep>& steps,
                    CommandIo& io) {
    const std::uint64_t seed = seedOf(options);
    ToolGame tool(options, seed);
    TrackerGame& game = tool.game;
    Json json = tool.header(options, seed);
    Json graphs = Json::array();
    int number = 0;
    // Play prints only each graph's type, mark and answer, not the terms and key points that new
    // prints.
    for (const HiddenGraph& g : game.hiddenGraphs())
        graphs.push_back(Json{{"graph", ++number},
                              {"type", g.type},
                              {"mark", markName(g.mark)},
                              {"answerText", JsonText(g.equation)}});
    json["graphs"] = graphs;

    Json played = Json::array();
    for (const TrackerPlayStep& step : steps) {
        Json entry = Json::object();
        bool acted = false;
        std::vector<ProbeMark> marks;
        int found = 0;
        if (step.kind == TrackerPlayStep::Kind::Forfeit) {
            entry["step"] = "forfeit";
            YesDialogs yes;
            // acted is whatever Forfeit returns; the revealed equations below are printed only
            // when it is true.
            acted = game.Forfeit(yes);
        } else {
            const ShotKind kind =
                step.kind == TrackerPlayStep::Kind::Probe ? ShotKind::Probe : ShotKind::Tracker;
            entry["step"] = kind == ShotKind::Probe ? "probe" : "tracker";
            entry["equation"] = JsonText(step.equation);
            // The mode is switched only while the game is not over. A step after the end goes
            // straight to GraphEquation in the current mode, and its report decides acted.
            if (!game.over() && game.shotKind() != kind) game.Switch();
            // EquationChanged comes first, as typing comes before pressing Graph Equation on the
            // screen.
            game.EquationChanged(step.equation);
            const TrackerShotReport report = game.GraphEquation(step.equation);
            acted = report.acted;
            marks = report.outcome.marks;
            found = report.outcome.foundGraph;
        }
        entry["acted"] = acted;
        // The message line is printed only while the game's controls show it; otherwise the step's
        // message is empty.
        entry["message"] = JsonText(game.controls().messageShown ? tool.message.text() : "");
        entry["Score"] = scoreJson(game);
        entry["marks"] = marksJson(marks);
        // found is 0 when no graph was found, and then prints as null.
        entry["found"] = found > 0 ? Json(found) : Json(nullptr);
        entry["hidden"] = game.hiddenLeft();
        entry["history"] = JsonText(game.history().text());
        if (step.kind == TrackerPlayStep::Kind::Forfeit && acted) {
            Json revealed = Json::array();
            for (const RevealedEquation& r : game.revealed())
                revealed.push_back(Json{
                    {"graph", r.graph}, {"mark", markName(r.mark)}, {"answerText", JsonText(r.equation)}});
            entry["revealed"] = revealed;
        }
        played.push_back(std::move(entry));
    }
    json["steps"] = played;
    json["Score"] = scoreJson(game);
    json["shotCount"] = game.shotCount();
    json["won"] = game.won();
    json["forfeited"] = game.forfeited();
    // The stored record is printed only for a won game.
    if (game.won()) json["record"] = recordJson(game.record());
    PrintJson(io, json);
    io.exitCode = 0;
}

void RunTrackerReplay(const std::string& recordsPath, TrackerMode mode, int rank, CommandIo& io) {
    ToolRecordsAccess records(io.err);
    // When refusesFile is true the command stops here, and what goes to io is left to refusesFile.
    if (records.refusesFile(recordsPath, io)) return;
    const StoredTrackerLoad load = LoadStoredTrackerGame(records.access, recordsPath, mode, rank);
    // A failed load exits 1 without printing any JSON; a refused one goes through RefuseCommand
    // with the load's message.
    if (load.status == StoredTrackerLoad::Status::Failed) {
        io.exitCode = 1;
        return;
    }
    if (load.status == StoredTrackerLoad::Status::Refused) {
        RefuseCommand(io, load.message);
        return;
    }

    const TrackerReplayRun run = ReplayTrackerGame(load.record, mode);
    // A Damaged end refuses the whole command, even when some shots were replayed before the
    // damage was found, so no partial shot list is printed. The fallback text covers a run that
    // carries no notice.
    if (run.end == TrackerReplayEnd::Damaged) {
        RefuseCommand(io, run.notice ? run.notice->text : "This game's record is damaged.");
        return;
    }
    Json shots = Json::array();
    for (const ReplayedTrackerShot& shot : run.shots) {
        Json entry{{"shot", shot.number},
                   {"kind", shot.kind == ShotKind::Probe ? "Probe" : "Tracker"},
                   {"equation", JsonText(shot.equation)},
                   {"message", JsonText(shot.message)},
                   {"Score", shot.score},
                   {"marks", marksJson(shot.outcome.marks)}};
        // A shot's box text, when it has one, is added to its entry.
        if (shot.notice) entry["notice"] = shot.notice->text;
        shots.push_back(std::move(entry));
    }
    const std::optional<RecordsSection> section = TrackerSectionOf(mode);
    // storedScore comes from the load and finalScore from the replay, so the two can be compared.
    Json json{{"records", JsonText(recordsPath)},
              {"section", shortNameOf(*section)},
              {"rank", rank},
              {"name", JsonText(load.playerName)},
              {"date", JsonText(load.date)},
              {"storedScore", load.storedScore},
              {"shots", shots},
              {"end", replayEndName(run.end)},
              {"finalScore", run.finalScore}};
    PrintJson(io, json);
    io.exitCode = 0;
}

}  // namespace quorvane
