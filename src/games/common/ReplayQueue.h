#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {

// One stored game to replay and the player it is shown for.
template <typename Record>
struct QueuedReplay {
    Record record;
    std::string playerName;
};

// The games a teacher queues in the records screen, replayed one after another: the replay screen
// takes the next one when it opens and, at its end, opens the next replay while the queue lasts.
template <typename Record>
class ReplayQueue {
public:
    void add(Record record, std::string playerName) {
        games_.push_back({std::move(record), std::move(playerName)});
    }

    int length() const { return static_cast<int>(games_.size()); }
    // The position of the last game started (1-based), 0 before the first.
    int position() const { return position_; }
    bool hasNext() const { return position_ < length(); }

    // Moves on to the next game and hands it over; nothing when the queue is done.
    std::optional<QueuedReplay<Record>> advance() {
        if (!hasNext()) return std::nullopt;
        return games_[static_cast<std::size_t>(position_++)];
    }

private:
    std::vector<QueuedReplay<Record>> games_;
    int position_ = 0;
};

// Where a replay goes when it ends or is cancelled.
enum class ReplayExit {
    NextReplay,      // the next game of a teacher's queue
    TeacherRecords,  // the Teacher Options records screen, at the end of a queue
    RecordScores,    // the record scores screen, for a player's replay
};

// A replay that came from a queue goes on to the next queued game, then back to the teacher's screen;
// a player's replay (no queue) goes back to the record scores. Cancelling leaves the queue.
template <typename Record>
ReplayExit ExitAfterReplay(const ReplayQueue<Record>* queue, bool cancelled) {
    if (queue == nullptr) return ReplayExit::RecordScores;
    if (!cancelled && queue->hasNext()) return ReplayExit::NextReplay;
    return ReplayExit::TeacherRecords;
}

}  // namespace quorvane
