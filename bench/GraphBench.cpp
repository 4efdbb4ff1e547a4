// Check and graph of ten equations on the grapher's grid 1, drawn into a 601 x 481 image surface.
// Entries: Graph/N, N the equation's index below (the label names it).
#include <benchmark/benchmark.h>

#include <array>

#include "engine/GraphEngine.h"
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
    GraphEngine engine;
    GraphRequest request;
    request.Mode = 2;
    ApplyGridScale(request, StartingGrid(1));
    request.Operation = 0;
    engine.RunGraphRequest(request, surface, message, message);
    request.PenColour = 255;
    for (auto _ : state) {
        request.EquationText = equation;
        request.Operation = 10;
        engine.RunGraphRequest(request, surface, message, message);
        request.LogStart = request.LogEnd = 0;
        request.LogLimit = 2800;
        request.Operation = 6;
        engine.RunGraphRequest(request, surface, message, message);
        benchmark::DoNotOptimize(request.Outcome);
    }
    state.SetLabel(equation);
}

}  // namespace

BENCHMARK(graphOne)->Name("Graph")->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
