// Opening a saved Zoglets game as File > Open does: a 13-shot game read, checked (mark, format, record,
// tamper test, the replay of its shots) and restored by re-playing its shots, without tones or pauses.
// Entry: ZogletsRestore.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "games/zoglets/SavedGameFile.h"
#include "games/zoglets/ZogletsGame.h"
#include "platform/MessageLine.h"
#include "platform/NullPlotSurface.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/SequenceRandom.h"

using namespace quorvane;

namespace {

// Thirteen globs in thirteen rows and thirteen columns; each shot, a line through one of them, hits it alone.
GlobGameRecord thirteenShotGame() {
    GlobGameRecord board;
    for (int i = 0; i < 13; ++i) {
        board.globX[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(1 + (i * 7) % 19);
        board.globY[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(2 + i);
    }
    for (auto& shot : board.shot)
        shot.setBlank();
    board.saveInfo = {3, 0, 3, 5};

    NullPlotSurface grid;
    StoredMessageLine message, score;
    NoPictureCopy copy;
    SequenceRandom random({0.5});
    ZogletsGame game({grid, message, score, copy}, ZogletsServices{random});
    game.Restore(board);
    for (int i = 0; i < 13; ++i) {
        const int x = board.globX[static_cast<std::size_t>(i)] - 10;
        const int y = board.globY[static_cast<std::size_t>(i)] - 8;
        const std::string shot = i % 2 == 0 ? "Y=" + std::to_string(y) : "X=" + std::to_string(x);
        game.EquationChanged(shot);
        game.GraphEquation(shot);
    }
    if (game.shotCount() != 13 || !game.over())
        throw std::logic_error("the benchmark's game is not 13 shots long");
    return game.RecordForSaving("Y=2X", random);
}

void ZogletsRestore(benchmark::State& state) {
    PosixFileSystem files;
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zoglets-bench-" + std::to_string(::getpid()) + ".zom"))
            .string();
    if (!WriteSavedGame(files, path, thirteenShotGame()).ok()) {
        state.SkipWithError("cannot write the saved game");
        return;
    }
    NullPlotSurface grid;
    StoredMessageLine message, score;
    NoPictureCopy copy;
    SequenceRandom random({0.5});
    for (auto _ : state) {
        const SavedGameRead read = ReadSavedGame(files, path);
        ZogletsGame game({grid, message, score, copy}, ZogletsServices{random});
        game.Restore(read.record);
        benchmark::DoNotOptimize(game.score());
    }
    std::filesystem::remove(path);
}
BENCHMARK(ZogletsRestore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
