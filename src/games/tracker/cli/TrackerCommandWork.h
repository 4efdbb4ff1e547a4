#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/support/CommandIo.h"
#include "games/tracker/TrackerChoice.h"

namespace quorvane {

// The work of `quorvane-cli tracker ...`, apart from the parsing of its words: each prints one JSON
// object on io.out, its messages on io.err, and sets io.exitCode (0 done, 1 a refused, damaged or
// unreadable stored game).

// The game to make: its kind, the graph types chosen (1..5: one or two in practice, the hidden graphs
// then being one of each; two in a Novice game; none in an Expert game, whose types are drawn), the
// number of hidden graphs of an Expert game (3..6), and the seed of the generator (a new one, printed
// as "seed", when not given).
struct TrackerGameOptions {
    TrackerMode mode = TrackerMode::Novice;
    std::vector<int> types;
    int expertGraphs = 3;
    std::optional<std::uint64_t> seed;
};

// What is wrong with the options (empty when nothing is).
std::string TrackerOptionsProblem(const TrackerGameOptions& options);

// `tracker new`: the hidden graphs of a new game (type, mark, level, answerText, terms, GraphKind, key
// points 1 and 2 and the anchor pair), the legend and the game record's hiddenGraphs.
void RunTrackerNew(const TrackerGameOptions& options, CommandIo& io);

struct TrackerPlayStep {
    enum class Kind { Probe, Tracker, Forfeit };
    Kind kind = Kind::Probe;
    std::string equation;  // entry form
};

// `tracker play`: a new game, then the steps as the game screen takes them: a Probe or a Tracker
// switches the mode when it must, types the equation and presses Graph Equation; Forfeit is answered
// Yes. Each step prints whether the screen took it, the message line, the score (null in practice),
// the marks drawn, the graph found, the hidden count and the history.
void RunTrackerPlay(const TrackerGameOptions& options, const std::vector<TrackerPlayStep>& steps,
                    CommandIo& io);

// `tracker replay --records PATH --section tn|te --rank N`: the stored game replayed shot by shot: each
// shot's message (with the announcement of the next) and running score, and the final score. A game
// whose id does not match its slot's is refused, and a damaged one ends the command, with the message
// on io.err (exit 1).
void RunTrackerReplay(const std::string& recordsPath, TrackerMode mode, int rank, CommandIo& io);

}  // namespace quorvane
