#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/support/CommandIo.h"

namespace quorvane {

class PictureMaker;

// The words of check, graph and compile as the command line gives them; the commands check them.
struct EngineArguments {
    std::vector<std::string>
        texts;                // every word that is not an option, in order (an equation may start with "-")
    std::optional<int> mode;  // --mode 0..4 (check, graph); the grapher's 2 when absent
    int grid = 0;             // --grid 1..3 (graph)
    std::optional<std::string> bounds;     // --bounds XMIN,XMAX,YMIN,YMAX (graph)
    std::optional<std::string> terms;      // --terms A1,G1,H1,...,A6,G6,H6,C (graph)
    bool noDraw = false;                   // --no-draw (graph)
    int trackerShot = 0;                   // --tracker-shot (graph)
    int trackerFlag = 0;                   // --tracker-flag (graph)
    std::optional<std::string> globs;      // --globs x,y;x,y;... (graph, modes 0 and 1)
    std::optional<std::string> absorbers;  // --absorbers x,y;... (graph, modes 0 and 1)
    std::string pngPath;                   // --png FILE (graph)
    bool segments = false;                 // --segments (graph)
    std::optional<std::string> at;         // --at X (compile)
};

// The commands themselves: each prints one JSON object on io.out (exit 0), or a usage error (exit 2).
// check: the check of one equation. graph: checks and graphs up to ten equations (or the terms), the
// picture through pictures (null: --png is refused). compile: an expression's code list, constants
// and value.
void RunCheckCommand(const EngineArguments& args, CommandIo& io);
void RunGraphCommand(const EngineArguments& args, CommandIo& io, PictureMaker* pictures);
void RunCompileCommand(const EngineArguments& args, CommandIo& io);

// quorvane-cli check | graph | compile, drawing pictures with the given maker (may be null).
void AddEngineCommands(CLI::App& app, CommandIo& io, std::shared_ptr<PictureMaker> pictures);
// The same with the tool's own pictures (PNG files where the build has Qt); target quorvane_cli_engine.
void AddEngineCommands(CLI::App& app, CommandIo& io);

}  // namespace quorvane
