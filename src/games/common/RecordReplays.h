#pragma once

#include <functional>
#include <string>
#include <utility>

#include "games/common/ReplayQueue.h"
#include "records/GlobGameRecord.h"
#include "records/RecordsSection.h"
#include "records/StoredGame.h"
#include "records/TrackerGameRecord.h"
#include "ui/SessionRecords.h"

namespace quorvane {

// A game picked on the record scores screen, handed to its game's replay screen: the game checked
// against the index, the player's name as its row shows it, the section, and the file it came from
// (where the replay goes back to when it ends).
struct RecordReplay {
    RecordsSection section = RecordsSection::ZogletsNovice;
    StoredGame game;
    std::string playerName;
    NamedRecordsFile file;
};

// Where the replay screens of both games plug in. The record scores screens know neither game: they
// hand the picked game to the opener of its game, and Teacher Options hands its queues over here too.
// One object lives as long as the main window (the program makes it beside the window); each game's
// registration sets its openers.
class RecordReplays {
public:
    using PlayerReplay = std::function<void(const RecordReplay&)>;
    // A teacher's queue of one section; backToTeacher opens the Teacher Options records screen at the
    // end of the queue or when a replay is cancelled.
    template <typename Record>
    using QueueReplay = std::function<void(ReplayQueue<Record> queue, RecordsSection section,
                                           std::function<void()> backToTeacher)>;

    void setZogletsReplay(PlayerReplay opener) { zoglets_ = std::move(opener); }
    void setTrackerReplay(PlayerReplay opener) { tracker_ = std::move(opener); }
    void setZogletsQueueReplay(QueueReplay<GlobGameRecord> opener) { zogletsQueue_ = std::move(opener); }
    void setTrackerQueueReplay(QueueReplay<TrackerGameRecord> opener) { trackerQueue_ = std::move(opener); }

    // Opens the replay of the section's game; false when that game has not plugged its replay in.
    bool open(const RecordReplay& replay) const {
        const PlayerReplay& opener = isZogletsSection(replay.section) ? zoglets_ : tracker_;
        if (!opener) return false;
        opener(replay);
        return true;
    }
    bool hasReplay(RecordsSection section) const {
        return static_cast<bool>(isZogletsSection(section) ? zoglets_ : tracker_);
    }

    bool openQueue(ReplayQueue<GlobGameRecord> queue, RecordsSection section,
                   std::function<void()> backToTeacher) const {
        if (!zogletsQueue_) return false;
        zogletsQueue_(std::move(queue), section, std::move(backToTeacher));
        return true;
    }
    bool openQueue(ReplayQueue<TrackerGameRecord> queue, RecordsSection section,
                   std::function<void()> backToTeacher) const {
        if (!trackerQueue_) return false;
        trackerQueue_(std::move(queue), section, std::move(backToTeacher));
        return true;
    }

private:
    PlayerReplay zoglets_;
    PlayerReplay tracker_;
    QueueReplay<GlobGameRecord> zogletsQueue_;
    QueueReplay<TrackerGameRecord> trackerQueue_;
};

}  // namespace quorvane
