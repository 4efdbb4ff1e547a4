/*
 * Registers the tracker subcommand and its new, play and replay commands with CLI11, turning their
 * words into options and steps for the command work. New and play share the game options. Their
 * words are collected into a GameWords, then converted and checked by gameOptions when the
 * command's callback runs. Replay checks its section and rank in the parser and calls the replay
 * work directly. Play's --probe, --tracker and --forfeit append steps as they are parsed, so the
 * game sees them in command-line order.
 */
#include "games/tracker/cli/TrackerCommands.h"

#include <charconv>
#include <memory>

#include "cli/support/CommandLine.h"
#include "games/tracker/cli/TrackerCommandWork.h"

namespace quorvane {

namespace {

constexpr const char* kUsage =
    "usage: quorvane-cli tracker new --level practice|novice|expert [--types T1,T2] [--graphs N] [--seed N]\n"
    "       quorvane-cli tracker play --level practice|novice|expert [--types T1,T2] [--graphs N] [--seed "
    "N]\n"
    "                                 [--probe EQUATION | --tracker EQUATION | --forfeit]...\n"
    "       quorvane-cli tracker replay --records PATH --section tn|te --rank N\n"
    "  Types: 1 lines, 2 parabolas, 3 circles, 4 ellipses, 5 hyperbolas (either kind). A practice game\n"
    "  hides one graph of each type given (one or two types), a Novice game three graphs of the two types\n"
    "  given; an Expert game draws its two types and hides --graphs of them (3 to 6, 3 without it).";

// The words of a new game.
struct GameWords {
    std::string level;
    std::string types;
    // 3 is the default the usage gives for an Expert game.
    int graphs = 3;
    std::optional<std::uint64_t> seed;
    // Kept so gameOptions can tell, through count(), whether --types or --graphs was given or left
    // at its default.
    CLI::Option* typesOption = nullptr;
    CLI::Option* graphsOption = nullptr;
};

// A whole number from 0 up; anything else (a sign, a fraction, too many digits) is a usage error.
std::optional<std::uint64_t> wholeNumber(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars for an unsigned type takes no sign or blank, and the end check refuses trailing
    // text. So "12x" and "1.5" fail, and a value past 2^64-1 fails as out of range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void addGameOptions(CLI::App& command, GameWords& words) {
    command.add_option("--level", words.level, "practice, novice or expert")
        ->required()
        ->check(CLI::IsMember({"practice", "novice", "expert"}));
    words.typesOption = command.add_option("--types", words.types, "the graph types chosen, as T1,T2");
    words.graphsOption =
        command.add_option("--graphs", words.graphs, "the hidden graphs of an Expert game, 3 to 6");
    command
        .add_option_function<std::string>(
            "--seed",
            [&words](const std::string& text) {
                // A bad seed throws ValidationError during parsing, so parsing stops with the
                // --seed message.
                words.seed = wholeNumber(text);
                if (!words.seed) throw CLI::ValidationError("--seed", "must be a whole number from 0");
            },
            "seeds the random generator")
        ->type_name("N");
}

// The options of the words, or the usage problem.
std::optional<TrackerGameOptions> gameOptions(const GameWords& words, CommandIo& io) {
    TrackerGameOptions options;
    // The --level check admits only the three words, so Novice is reached only by "novice".
    options.mode = words.level == "practice" ? TrackerMode::Practice
                   : words.level == "expert" ? TrackerMode::Expert
                                             : TrackerMode::Novice;
    options.expertGraphs = words.graphs;
    options.seed = words.seed;
    if (words.typesOption->count() > 0) {
        std::string rest = words.types;
        // Splits on commas: "2,4" gives 2, then 4. An empty piece, as in "2," or ",4", fails
        // wholeNumber and is a usage error.
        for (;;) {
            const std::size_t comma = rest.find(',');
            const auto type = wholeNumber(rest.substr(0, comma));
            // Values above 9 stop here, which also keeps the cast to int in range; smaller values
            // outside the types' range are left to TrackerOptionsProblem.
            if (!type || *type > 9) {
                UsageError(io,
                           "quorvane-cli: --types must be one or two graph types from 1 to 5, as T1,T2\n" +
                               std::string(kUsage));
                return std::nullopt;
            }
            options.types.push_back(static_cast<int>(*type));
            if (comma == std::string::npos) break;
            rest.erase(0, comma + 1);
        }
    }
    std::string problem = TrackerOptionsProblem(options);
    // --graphs outside an Expert game is reported only when nothing else is wrong, so a single
    // message is given.
    if (problem.empty() && words.graphsOption->count() > 0 && options.mode != TrackerMode::Expert)
        problem = "--graphs is for an Expert game";
    if (!problem.empty()) {
        UsageError(io, "quorvane-cli: " + problem + "\n" + kUsage);
        return std::nullopt;
    }
    return options;
}

}  // namespace

void AddTrackerCommands(CLI::App& app, CommandIo& io) {
    CLI::App* tracker = app.add_subcommand("tracker", "Tracker: hidden graphs, games and replays");
    SetUsage(*tracker, kUsage);
    tracker->require_subcommand(1);

    CLI::App* newGame = tracker->add_subcommand("new", "The hidden graphs of a new game as JSON");
    // The words live in shared_ptrs that the callbacks capture, because the options write into
    // them during parsing, after this function has returned.
    auto newWords = std::make_shared<GameWords>();
    addGameOptions(*newGame, *newWords);
    // io is captured by reference and must outlive parsing.
    newGame->callback([&io, newWords] {
        if (const auto options = gameOptions(*newWords, io)) RunTrackerNew(*options, io);
    });

    CLI::App* play = tracker->add_subcommand("play", "Plays Probes, Trackers and Forfeit in a new game");
    auto playWords = std::make_shared<GameWords>();
    auto steps = std::make_shared<std::vector<TrackerPlayStep>>();
    addGameOptions(*play, *playWords);
    // Each step is taken as it is read, so the steps keep their order.
    play->add_option_function<std::string>(
            "--probe",
            [steps](const std::string& equation) {
                // Each --probe takes exactly one value, so an equation with spaces must arrive as
                // one quoted word.
                steps->push_back({TrackerPlayStep::Kind::Probe, equation});
            },
            "a Probe's equation")
        ->trigger_on_parse()
        ->allow_extra_args(false);
    play->add_option_function<std::string>(
            "--tracker",
            [steps](const std::string& equation) {
                steps->push_back({TrackerPlayStep::Kind::Tracker, equation});
            },
            "a Tracker's equation")
        ->trigger_on_parse()
        ->allow_extra_args(false);
    play->add_flag_function(
            "--forfeit",
            [steps](std::int64_t) {
                // A forfeit step carries no equation.
                steps->push_back({TrackerPlayStep::Kind::Forfeit, {}});
            },
            "Forfeit, answered Yes")
        ->trigger_on_parse();
    play->callback([&io, playWords, steps] {
        // Steps are collected even when the options then fail, but RunTrackerPlay is reached only
        // with valid options.
        if (const auto options = gameOptions(*playWords, io)) RunTrackerPlay(*options, *steps, io);
    });

    CLI::App* replay = tracker->add_subcommand("replay", "Replays a stored game shot by shot");
    auto records = std::make_shared<std::string>();
    auto section = std::make_shared<std::string>();
    auto rank = std::make_shared<int>(0);
    replay->add_option("--records", *records, "a Records file")->required();
    replay->add_option("--section", *section, "tn or te")->required()->check(CLI::IsMember({"tn", "te"}));
    // Range(1, 10) refuses any rank outside the ten slots before the work runs.
    replay->add_option("--rank", *rank, "1..10")->required()->check(CLI::Range(1, 10));
    replay->callback([&io, records, section, rank] {
        // The section check leaves only tn and te, so anything but te means a Novice game.
        RunTrackerReplay(*records, *section == "te" ? TrackerMode::Expert : TrackerMode::Novice, *rank, io);
    });
}

}  // namespace quorvane
