#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "cli/support/CommandIo.h"

namespace quorvane {

// quorvane-cli target TYPE LEVEL [--seed N] [--count K]: K targets of the practice from one fresh
// parse of the level table, seeded with N (from the clock without --seed).
struct TargetOptions {
    int type = 0;
    int level = 0;
    std::optional<std::uint64_t> seed;
    int count = 1;
};

// quorvane-cli practice judge TYPE LEVEL --answer EQUATION [--seed N]: the first target the same
// seed gives, and the answer judged as the practice screen judges it.
struct JudgeOptions {
    int type = 0;
    int level = 0;
    std::string answer;
    std::optional<std::uint64_t> seed;
};

// What is wrong with the options, or "" when they can be run.
std::string TargetOptionsProblem(const TargetOptions& options);
std::string JudgeOptionsProblem(const JudgeOptions& options);

// A JSON array of targets, each with type, level, answerText, coefA, coefG, coefH (kinds 1..6),
// coefC, asymptotes (type 5: four [x, y] points) and what the engine gives for the coefficients in
// the practice's mode: GraphKind, KeyPointX, KeyPointY (indexes 0..4, as graph prints them), AnchorX,
// AnchorY. The options must be valid.
nlohmann::ordered_json TargetsJson(const TargetOptions& options);

// {"target": {...}, "differences": [six] or null when not worked out, "verdict": the screen's own
// message or the check's message for a refused answer}. The options must be valid.
nlohmann::ordered_json JudgeJson(const JudgeOptions& options);

// Adds "target" and "practice judge". Bad values exit 2; a judged answer exits 0 whatever its verdict.
void AddPracticeCommands(CLI::App& app, CommandIo& io);

}  // namespace quorvane
