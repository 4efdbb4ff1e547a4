/*
 * Adds the command-line commands "target" and "practice judge", which run the practice's target
 * generator and answer judge with no window. Both build a random generator from --seed or the
 * clock, one LevelTable over it, and a GraphSession in practice mode on the standard grid. Targets
 * are drawn onto a NullPlotSurface through DrawTarget, so the session's request holds what the
 * engine computed. Each callback checks the options first. Bad ones go to UsageError with the
 * usage text; good ones print JSON and set exit code 0.
 */
#include "practice/cli/PracticeCommands.h"

#include <charconv>
#include <memory>
#include <random>

#include "cli/support/CommandLine.h"
#include "levels/LevelTable.h"
#include "levels/TargetGenerator.h"
#include "platform/MessageLine.h"
#include "platform/NullPlotSurface.h"
#include "platform/posix/SystemRandom.h"
#include "practice/AnswerJudge.h"

namespace quorvane {

namespace {

using Json = nlohmann::ordered_json;

// Printed after a validation problem, below the problem itself.
constexpr const char* TargetUsage =
    "usage: quorvane-cli target TYPE LEVEL [--seed N] [--count K]\n"
    "  K practice targets (1 without --count) from one parse of the level table seeded with N (from the\n"
    "  clock without --seed), as a JSON array. TYPE: 1 lines, 2 parabolas, 3 circles, 4 ellipses,\n"
    "  5 hyperbolas like X^2/4-Y^2/9=1, 6 hyperbolas like XY=4. LEVEL: 1..20 for types 1 and 2, else 1..10.";
constexpr const char* JudgeUsage =
    "usage: quorvane-cli practice judge TYPE LEVEL --answer EQUATION [--seed N]\n"
    "  Judges EQUATION against the first target that target TYPE LEVEL --seed N gives, as the practice\n"
    "  window does: the target, the six differences and the verdict as JSON; exit 0 whatever the verdict.";

// The generator of one run: from the seed, or from the clock.
class SeedRandom : public Random {
public:
    // With a fixed seed, mt19937_64 yields the same sequence on each run.
    explicit SeedRandom(std::uint64_t seed) : engine_(seed) {}
    // Each call draws uniformly from [0, 1).
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

// An empty optional selects the system generator.
std::unique_ptr<Random> RandomFor(const std::optional<std::uint64_t>& seed) {
    if (seed) return std::make_unique<SeedRandom>(*seed);
    return std::make_unique<SystemRandom>();
}

// The practice screen's session: the engine initialised in the practice's mode on the standard grid.
GraphSession PracticeSession() {
    // Initialises first, then lays the standard grid over the request using the practice mode as
    // its number.
    GraphSession session(GraphMode::Practice);
    session.initialise();
    SetUpStandardGrid(session.request(), static_cast<std::int16_t>(GraphMode::Practice));
    return session;
}

// Copies from index `from` to the end. The coefficient arrays are 1-based, so a 7-entry array read
// from 1 gives six values.
template <std::size_t N>
Json Reals(const std::array<float, N>& values, std::size_t from) {
    Json list = Json::array();
    for (std::size_t i = from; i < N; ++i)
        list.push_back(JsonReal(values[i]));
    return list;
}

// The target as generated and as the engine draws it (the session's request after DrawTarget).
Json TargetJson(const LevelTarget& target, const GraphSession& session) {
    Json json = Json::object();
    json["type"] = target.type;
    json["level"] = target.level;
    json["answerText"] = target.answerText;
    json["coefA"] = Reals(target.terms.coef, 1);
    json["coefG"] = Reals(target.terms.scale, 1);
    json["coefH"] = Reals(target.terms.shift, 1);
    json["coefC"] = JsonReal(target.terms.constant);
    // Present only when the generator supplied asymptotes.
    if (target.asymptotes) {
        Json points = Json::array();
        for (std::size_t i = 0; i < 4; ++i)
            points.push_back(
                Json::array({JsonReal(target.asymptotes->x[i]), JsonReal(target.asymptotes->y[i])}));
        json["asymptotes"] = std::move(points);
    }
    // Reads the request as DrawTarget left it, so this must run after the target has been drawn.
    const GraphRequest& r = session.request();
    json["GraphKind"] = r.GraphKind;
    json["KeyPointX"] = Reals(r.KeyPointX, 0);
    json["KeyPointY"] = Reals(r.KeyPointY, 0);
    json["AnchorX"] = JsonReal(r.AnchorX);
    json["AnchorY"] = JsonReal(r.AnchorY);
    return json;
}

std::string LevelProblem(int type, int level) {
    // Reports the first problem found. The level is checked only once the type is valid, because
    // its bound comes from LevelCountOf(type).
    if (type < 1 || type > GraphTypeCount) return "TYPE must be a graph type from 1 to 6";
    if (level < 1 || level > LevelCountOf(type))
        return "LEVEL must be from 1 to " + std::to_string(LevelCountOf(type)) + " for type " +
               std::to_string(type);
    return "";
}

// --seed takes a whole number from 0 up; anything else (a sign, a fraction, too many digits) is a
// usage error.
CLI::Option* AddSeed(CLI::App& command, std::optional<std::uint64_t>& seed) {
    return command
        .add_option_function<std::string>(
            "--seed",
            [&seed](const std::string& text) {
                std::uint64_t value = 0;
                // from_chars rejects a sign for an unsigned type and reports overflow. The end
                // check catches trailing text: for "1.5", parsing stops at '.', so it is refused.
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                if (text.empty() || error != std::errc() || end != text.data() + text.size())
                    throw CLI::ValidationError("--seed", "must be a whole number from 0");
                // Writes into the options object, which the callback's shared_ptr keeps alive.
                seed = value;
            },
            "Seeds the random generator (a whole number from 0); without it the clock does")
        ->type_name("N");
}

}  // namespace

std::string TargetOptionsProblem(const TargetOptions& options) {
    const std::string level = LevelProblem(options.type, options.level);
    if (!level.empty()) return level;
    // The count is checked only after type and level pass.
    if (options.count < 1) return "--count must be 1 or more";
    return "";
}

std::string JudgeOptionsProblem(const JudgeOptions& options) {
    return LevelProblem(options.type, options.level);
}

Json TargetsJson(const TargetOptions& options) {
    // One generator and one table serve all K targets. The targets differ from each other, but
    // with the same seed the whole sequence repeats.
    const std::unique_ptr<Random> random = RandomFor(options.seed);
    LevelTable table(*random);
    GraphSession session = PracticeSession();
    NullPlotSurface grid;
    Json targets = Json::array();
    for (int i = 0; i < options.count; ++i) {
        const LevelTarget target = GenerateTarget(table, options.type, options.level);
        // The same session is reused; each drawing overwrites the request.
        DrawTarget(session, target, grid);
        targets.push_back(TargetJson(target, session));
    }
    return targets;
}

Json JudgeJson(const JudgeOptions& options) {
    const std::unique_ptr<Random> random = RandomFor(options.seed);
    LevelTable table(*random);
    GraphSession session = PracticeSession();
    NullPlotSurface grid;
    const LevelTarget target = GenerateTarget(table, options.type, options.level);
    // The first target of this seed is the one `target TYPE LEVEL --seed N` prints first.
    const TargetReference reference = DrawTarget(session, target, grid);

    Json json = Json::object();
    // Taken before JudgeAnswer runs on the same session, so it reflects the target's drawing.
    json["target"] = TargetJson(target, session);
    StoredMessageLine message;
    const Judgement judgement = JudgeAnswer(session, reference, options.answer, grid, message);
    // Six differences from index 1, or null when the judge did not work them out.
    json["differences"] = judgement.differencesComputed ? Reals(judgement.diff, 1) : Json(nullptr);
    json["verdict"] = judgement.message;
    return json;
}

void AddPracticeCommands(CLI::App& app, CommandIo& io) {
    CLI::App* target = app.add_subcommand("target", "Prints practice targets as JSON, for worksheets");
    SetUsage(*target, TargetUsage);
    // Shared so that CLI11's parsed values and the callback use one object that outlives this
    // function.
    auto targetOptions = std::make_shared<TargetOptions>();
    target->add_option("TYPE", targetOptions->type, "Graph type 1..6")->required();
    target->add_option("LEVEL", targetOptions->level, "Level of the type")->required();
    AddSeed(*target, targetOptions->seed);
    target->add_option("--count", targetOptions->count, "How many targets (1 without it)");
    // `io` is captured by reference and must outlive parsing of the app.
    target->callback([&io, targetOptions] {
        const std::string problem = TargetOptionsProblem(*targetOptions);
        if (!problem.empty()) {
            // UsageError sets the failing exit code; only a successful run sets 0.
            UsageError(io, "quorvane-cli: " + problem + "\n" + TargetUsage);
            return;
        }
        PrintJson(io, TargetsJson(*targetOptions));
        io.exitCode = 0;
    });

    CLI::App* practice = app.add_subcommand("practice", "The practice of Duvadi & Duvidedev Ivurud");
    // A bare "practice" is an error; exactly one subcommand is required.
    practice->require_subcommand(1);
    // Uses the judge's usage text because judge is its only subcommand.
    SetUsage(*practice, JudgeUsage);
    CLI::App* judge = practice->add_subcommand("judge", "Judges an answer to a generated target");
    auto judgeOptions = std::make_shared<JudgeOptions>();
    judge->add_option("TYPE", judgeOptions->type, "Graph type 1..6")->required();
    judge->add_option("LEVEL", judgeOptions->level, "Level of the type")->required();
    judge->add_option("--answer", judgeOptions->answer, "The answer's equation, as typed")->required();
    AddSeed(*judge, judgeOptions->seed);
    judge->callback([&io, judgeOptions] {
        const std::string problem = JudgeOptionsProblem(*judgeOptions);
        if (!problem.empty()) {
            UsageError(io, "quorvane-cli: " + problem + "\n" + JudgeUsage);
            return;
        }
        PrintJson(io, JudgeJson(*judgeOptions));
        io.exitCode = 0;
    });
}

}  // namespace quorvane
