/*
 * Keeps whole copies of the entry record in a fixed array. The record's own undoCount is the
 * 1-based number of the current snapshot, so slot undoCount - 1 holds it.
 */
#include "entry/EntryUndoHistory.h"

#include <algorithm>

namespace quorvane {

void EntryUndoHistory::Start(EquationEntry& entry) {
    // A text the box can never hold, so the first snapshot is always stored.
    entry.snapshotText = "z";
    entry.undoCount = 0;
    TakeSnapshot(entry);
}

void EntryUndoHistory::TakeSnapshot(EquationEntry& entry) {
    // Pointer moves alone change neither value, so they add no snapshot.
    if (entry.text == entry.snapshotText && entry.selectionActive == entry.snapshotSelection) return;
    if (entry.undoCount >= Capacity) {
        // When the array is full, the oldest snapshot is dropped and the rest shift down, so the
        // newest lands in slot 59.
        std::move(snapshots_.begin() + 1, snapshots_.end(), snapshots_.begin());
        entry.undoCount = Capacity;
    } else {
        entry.undoCount += 1;
    }
    entry.snapshotText = entry.text;
    entry.snapshotSelection = entry.selectionActive;
    snapshots_[static_cast<std::size_t>(entry.undoCount - 1)] = entry;
}

void EntryUndoHistory::Restore(EquationEntry& entry, int number) const {
    entry = snapshots_[static_cast<std::size_t>(std::clamp(number, 1, Capacity) - 1)];
    entry.undoCount = number;
}

}  // namespace quorvane
