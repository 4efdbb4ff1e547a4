// Feeds arbitrary bytes to the saved game reader as a file, and again as a record given the save mark,
// the format and a valid tamper code, so the record tests, the replay of its shots and the restore of a
// game are reached whatever the bytes; then plays on the restored game (undo, Remove Graphs, a shot).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "games/zoglets/BoardPictureCopy.h"
#include "games/zoglets/SavedGameFile.h"
#include "games/zoglets/ZogletsGame.h"
#include "games/zoglets/ZogletsReplay.h"
#include "platform/MessageLine.h"
#include "platform/NullPlotSurface.h"
#include "platform/testing/SequenceRandom.h"
#include "records/TamperCode.h"

using namespace quorvane;

namespace {

void playOn(const GlobGameRecord& record) {
    NullPlotSurface grid;
    StoredMessageLine message, score;
    NoPictureCopy copy;
    SequenceRandom random({0.3, 0.7, 0.1});
    ZogletsGame game({grid, message, score, copy}, ZogletsServices{random});
    game.Restore(record);
    game.EquationChanged("Y=X");
    game.GraphEquation("Y=X");
    game.UndoLastShot();
    game.RemoveGraphs();
    game.UndoLastShot();
    game.RestartGame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const SavedGameRead asFile = CheckSavedGameBytes(bytes);
    if (asFile.ok()) playOn(asFile.record);

    RecordBytes raw{};
    std::copy_n(data, std::min(size, raw.size()), raw.begin());
    GlobGameRecord record = GlobGameRecord::fromBytes(raw);
    // A stored game of the Records is replayed whatever it holds (after a warning when it was changed).
    ReplayAllShots(record, (size & 1) != 0 ? GameLevel::Expert : GameLevel::Novice);

    record.saveMark = GlobGameRecord::kSaveMark;
    record.saveInfo[2] = 3;
    SequenceRandom random({0.25, 0.5, 0.75});
    storeTamperCode(record, random);
    const RecordBytes sealed = record.toBytes();
    const SavedGameRead asRecord = CheckSavedGameBytes(sealed);
    if (asRecord.ok()) playOn(asRecord.record);
    return 0;
}
