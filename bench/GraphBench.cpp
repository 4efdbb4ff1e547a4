// Check and graph of ten equations on the grapher's grid 1, drawn into a 601 x 481 image surface.
// Entries: Graph/N, N the equation's index below (the label names it).
#include <benchmark/benchmark.h>

#include <array>

#include "engine/GraphSession.h"
#include "grapher/GraphSlots.h"
#include "grapher/GridScale.h"
#include "platform/MessageLine.h"
#include "platform/qt/ImagePlotSurface.h"

namespace {

constexpr std::array<const char*, 10> Equations = {
    "Y=TAN(X)", "Y=1/X",      "Y=SQR(X)",      "Y=20*SIN(X)", "Y=X^3/10",
    "X=Y^2-3",  "X^2+Y^2=49", "X^2/9-Y^2/4=1", "Y=EXP(X)",    "Y=LOG(ABS(X))",
};

void graphOne(benchmark::State& state) {
    using namespace quorvane;
    const char* equation = Equations[state.range(0)];
    ImagePlotSurface surface(601, 481);
    surface.setPenWidth(2);
    StoredMessageLine message;
    GraphSession session(GraphMode::Grapher);
    ApplyGridScale(session.request(), StartingGrid(1));
    session.initialise();
    for (auto _ : state) {
        session.check(equation, message);
        GraphSlots::prepareRequest(session.request(), 1);
        benchmark::DoNotOptimize(session.graph(surface, message).outcome);
    }
    state.SetLabel(equation);
}

}  // namespace

BENCHMARK(graphOne)->Name("Graph")->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
