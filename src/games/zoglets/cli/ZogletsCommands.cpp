/*
 * Registers the game subcommand and its four children with CLI11, turning their options into the
 * arguments of the Run functions in GameCommands. Option targets live in shared pointers captured
 * by the callbacks, because CLI11 runs a callback after parsing, once the function that added it
 * has returned. io is captured by reference and must outlive the parse. Play collects its steps
 * while parsing, and replay checks which of its two forms was used before it runs.
 */
#include "games/zoglets/cli/ZogletsCommands.h"

#include <memory>

#include "cli/support/CommandLine.h"
#include "games/zoglets/cli/GameCommands.h"
#include "records/RecordsSection.h"

namespace quorvane {

namespace {

constexpr const char* kUsage =
    "usage: quorvane-cli game new --level novice|expert [--seed N]\n"
    "       quorvane-cli game play --level novice|expert [--seed N] [--shot EQUATION | --undo | "
    "--restart]...\n"
    "                              [--save FILE]\n"
    "       quorvane-cli game show FILE\n"
    "       quorvane-cli game replay FILE | --records PATH --section zn|ze --rank N";

struct BoardWords {
    std::string level;
    std::uint64_t seed = 0;
    // Kept so that boardOptions can tell --seed 0 from no --seed at all, since both leave seed at
    // 0.
    CLI::Option* seedOption = nullptr;
};

void addBoardOptions(CLI::App& command, BoardWords& words) {
    command.add_option("--level", words.level, "novice or expert")
        ->required()
        ->check(CLI::IsMember({"novice", "expert"}));
    words.seedOption = command.add_option("--seed", words.seed, "the seed of the random board");
}

GameBoardOptions boardOptions(const BoardWords& words) {
    GameBoardOptions options;
    // Any level other than "expert" is Novice; the IsMember check lets only the two words through.
    options.level = words.level == "expert" ? GameLevel::Expert : GameLevel::Novice;
    if (words.seedOption->count() > 0) options.seed = words.seed;
    return options;
}

}  // namespace

void AddZogletsCommands(CLI::App& app, CommandIo& io) {
    CLI::App* game = app.add_subcommand("game", "Zoglets: new boards, games, saved games and replays");
    SetUsage(*game, kUsage);
    // Exactly one of new, play, show and replay must follow game.
    game->require_subcommand(1);

    CLI::App* newGame = game->add_subcommand("new", "A new board as JSON");
    auto newWords = std::make_shared<BoardWords>();
    addBoardOptions(*newGame, *newWords);
    newGame->callback([&io, newWords] { RunGameNew(boardOptions(*newWords), io); });

    CLI::App* play = game->add_subcommand("play", "Plays shots, undos and restarts on a new board");
    auto playWords = std::make_shared<BoardWords>();
    auto steps = std::make_shared<std::vector<GamePlayStep>>();
    auto savePath = std::make_shared<std::string>();
    addBoardOptions(*play, *playWords);
    // Each step is taken as it is read, so shots, undos and restarts keep their order.
    play->add_option_function<std::string>(
            "--shot",
            [steps](const std::string& equation) {
                steps->push_back({GamePlayStep::Kind::Shot, equation});
            },
            "a shot's equation")
        ->trigger_on_parse()
        ->allow_extra_args(false);
    play->add_flag_function(
            "--undo",
            [steps](std::int64_t) {
                steps->push_back({GamePlayStep::Kind::Undo, {}});
            },
            "Undo Last Shot")
        ->trigger_on_parse();
    play->add_flag_function(
            "--restart",
            [steps](std::int64_t) {
                steps->push_back({GamePlayStep::Kind::Restart, {}});
            },
            "Restart Game")
        ->trigger_on_parse();
    CLI::Option* save = play->add_option("--save", *savePath, "writes the game as a saved game file");
    play->callback([&io, playWords, steps, savePath, save] {
        std::optional<std::string> path;
        // Only a --save that was actually given makes a path; --save with an empty word still
        // counts as given.
        if (save->count() > 0) path = *savePath;
        RunGamePlay(boardOptions(*playWords), *steps, path, io);
    });

    CLI::App* show = game->add_subcommand("show", "Every field of a saved game");
    auto showPath = std::make_shared<std::string>();
    show->add_option("FILE", *showPath)->required();
    show->callback([&io, showPath] { RunGameShow(*showPath, io); });

    CLI::App* replay = game->add_subcommand("replay", "Replays a saved or stored game shot by shot");
    auto replayFile = std::make_shared<std::string>();
    auto records = std::make_shared<std::string>();
    auto section = std::make_shared<std::string>();
    auto rank = std::make_shared<int>(0);
    CLI::Option* fileOption = replay->add_option("FILE", *replayFile);
    CLI::Option* recordsOption = replay->add_option("--records", *records, "a Records file");
    CLI::Option* sectionOption =
        replay->add_option("--section", *section, "zn or ze")->check(CLI::IsMember({"zn", "ze"}));
    // CLI11 rejects a rank outside 1..10 or a section other than zn or ze before the callback
    // runs.
    CLI::Option* rankOption = replay->add_option("--rank", *rank, "1..10")->check(CLI::Range(1, 10));
    replay->callback(
        [&io, replayFile, records, section, rank, fileOption, recordsOption, sectionOption, rankOption] {
            const bool fromFile = fileOption->count() > 0;
            const bool fromRecords = recordsOption->count() > 0;
            // Exactly one source must be given: FILE alone, or --records with both --section and
            // --rank. Any other mix, such as FILE with --rank or --records without --section,
            // prints the usage and runs nothing.
            if (fromFile == fromRecords ||
                (fromFile && (sectionOption->count() > 0 || rankOption->count() > 0)) ||
                (fromRecords && (sectionOption->count() == 0 || rankOption->count() == 0))) {
                UsageError(io, kUsage);
                return;
            }
            if (fromFile) {
                RunGameReplayFile(*replayFile, io);
                return;
            }
            const GameLevel level = *section == "ze" ? GameLevel::Expert : GameLevel::Novice;
            RunGameReplayRecords(*records, level, *rank, io);
        });
}

}  // namespace quorvane
