// Compile once, evaluate per point: the engine beside muparser on the same six expressions.
// Entries: Evaluate/quorvane/N and Evaluate/muparser/N, N the expression's index below.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>

#include "engine/Expression.h"

namespace {

struct Case {
    const char* engine;
    const char* muparser;
};

constexpr std::array<Case, 6> Cases = {{
    {"X^2+2*X+1", "x^2+2*x+1"},
    {"SIN(X)*COS(X)", "sin(x)*cos(x)"},
    {"3*X^3-2*X^2", "3*x^3-2*x^2"},
    {"1/(X-2)+3", "1/(x-2)+3"},
    {"SQR(ABS(X))", "sqrt(abs(x))"},
    {"EXP(-1*X^2)", "exp(-1*x^2)"},
}};

// The points of one pass: the standard grid's x range at one pixel.
constexpr int Points = 601;
float pointAt(int k) {
    return -10.0f + k / 30.0f;
}

void evaluateQuorvane(benchmark::State& state) {
    quorvane::Expression expression;
    if (!expression.compile(Cases[state.range(0)].engine)) {
        state.SkipWithError("does not compile");
        return;
    }
    int k = 0;
    for (auto _ : state) {
        bool failed = false;
        const float x = pointAt(k);
        benchmark::DoNotOptimize(expression.evaluate(x, x, failed));
        if (++k == Points) k = 0;
    }
}

void evaluateMuparser(benchmark::State& state) {
    mu::Parser parser;
    double x = 0;
    parser.DefineVar("x", &x);
    parser.SetExpr(Cases[state.range(0)].muparser);
    int k = 0;
    for (auto _ : state) {
        x = pointAt(k);
        benchmark::DoNotOptimize(parser.Eval());
        if (++k == Points) k = 0;
    }
}

}  // namespace

BENCHMARK(evaluateQuorvane)->Name("Evaluate/quorvane")->DenseRange(0, 5);
BENCHMARK(evaluateMuparser)->Name("Evaluate/muparser")->DenseRange(0, 5);

BENCHMARK_MAIN();
