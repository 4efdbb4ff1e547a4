#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/support/CommandIo.h"
#include "games/zoglets/GameLevel.h"

namespace quorvane {

// The work of `quorvane-cli game ...`, apart from the parsing of its words: each prints one JSON
// object on io.out, its messages on io.err, and sets io.exitCode (0 done, 1 a refused or unreadable
// file, a failed save).

struct GameBoardOptions {
    GameLevel level = GameLevel::Novice;
    // The generator's seed; a new one (printed as "seed") when not given.
    std::optional<std::uint64_t> seed;
};

// `game new`: a new board (globX, globY, and Board as [x, y, value] for its non-empty cells).
void RunGameNew(const GameBoardOptions& options, CommandIo& io);

struct GamePlayStep {
    enum class Kind { Shot, Undo, Restart };
    Kind kind = Kind::Shot;
    std::string equation;  // a shot's, in entry form
};

// `game play`: a new board, then the steps as the screen plays them (typing a shot's equation, then
// Graph Equation; Undo Last Shot; Restart Game answered Yes), without tones or pauses. Every undo
// counts (the hold against double clicks is the screen's). With savePath the game is written as a
// saved game afterwards, with blanks as the equation being typed.
void RunGamePlay(const GameBoardOptions& options, const std::vector<GamePlayStep>& steps,
                 const std::optional<std::string>& savePath, CommandIo& io);

// `game show FILE`: every field of a saved game and whether it passes the tamper test.
void RunGameShow(const std::string& path, CommandIo& io);

// `game replay FILE`: a saved game that Open would take, re-played shot by shot.
void RunGameReplayFile(const std::string& path, CommandIo& io);
// `game replay --records PATH --section zn|ze --rank N`: a stored game, refused when its game id does not
// match its slot's and replayed after a warning when it fails its tamper test.
void RunGameReplayRecords(const std::string& recordsPath, GameLevel level, int rank, CommandIo& io);

}  // namespace quorvane
