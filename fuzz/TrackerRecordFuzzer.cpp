// Feeds arbitrary bytes to the reader of a stored Tracker game: the record's check as a finished game of
// either Tracker section, and the replay of either kind of game, which rebuilds the hidden graphs from
// their stored equations and replays the stored shots until the game ends, the history runs out or the
// record turns out to be damaged.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "games/tracker/TrackerReplay.h"
#include "records/StoredGameCheck.h"
#include "records/TrackerGameRecord.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RecordBytes raw{};
    std::copy_n(data, std::min(size, raw.size()), raw.begin());
    const TrackerGameRecord record = TrackerGameRecord::fromBytes(raw);
    if (record.toBytes() != raw) __builtin_trap();

    for (RecordsSection section : {RecordsSection::TrackerNovice, RecordsSection::TrackerExpert})
        (void)trackerGameProblem(section, record);
    for (TrackerMode mode : {TrackerMode::Novice, TrackerMode::Expert}) {
        const TrackerReplayRun run = ReplayTrackerGame(record, mode);
        // A replay ends: at most one shot for each comma of the shot list, and one more to find none.
        if (run.shots.size() > 622) __builtin_trap();
    }
    return 0;
}
