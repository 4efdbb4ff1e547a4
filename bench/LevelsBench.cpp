// The practice's targets: one parse of the level table, then a thousand targets over every level of
// every type, each drawn and judged against its own answer text as the practice screen does (on a
// surface that keeps no picture). Entry: Levels/ParseAndJudge1000; the per-target time is its
// time over 1000.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "levels/LevelTable.h"
#include "levels/TargetGenerator.h"
#include "platform/MessageLine.h"
#include "platform/NullPlotSurface.h"
#include "platform/Random.h"
#include "practice/AnswerJudge.h"

namespace {

using namespace quorvane;

class BenchRandom : public Random {
public:
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_{2024};
};

constexpr int Targets = 1000;

void parseAndJudge(benchmark::State& state) {
    std::vector<std::pair<int, int>> levels;
    for (int type = 1; type <= GraphTypeCount; ++type)
        for (int level = 1; level <= LevelCountOf(type); ++level)
            levels.emplace_back(type, level);

    BenchRandom random;
    NullPlotSurface grid;
    StoredMessageLine message;
    GraphSession session(GraphMode::Practice);
    session.initialise();
    SetUpStandardGrid(session.request(), static_cast<std::int16_t>(GraphMode::Practice));
    for (auto _ : state) {
        LevelTable table(random);
        for (int i = 0; i < Targets; ++i) {
            const auto [type, level] = levels[static_cast<std::size_t>(i) % levels.size()];
            const LevelTarget target = GenerateTarget(table, type, level);
            const TargetReference reference = DrawTarget(session, target, grid);
            const Judgement judgement = JudgeAnswer(session, reference, target.answerText, grid, message);
            if (judgement.verdict != Verdict::Right) {
                state.SkipWithError(("not judged right: " + target.answerText).c_str());
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * Targets);
}

}  // namespace

BENCHMARK(parseAndJudge)->Name("Levels/ParseAndJudge1000")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
