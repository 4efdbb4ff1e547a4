#pragma once

#include <array>

#include "entry/EquationEntry.h"

namespace quorvane {

// The last 60 states of a screen's equation box. The current snapshot number lives in the
// record itself (undoCount), beside the text and selection it was taken from, so a snapshot is
// stored only when one of them changed. A change after an undo overwrites the later snapshots.
class EntryUndoHistory {
public:
    static constexpr int Capacity = 60;

    // At screen load: snapshot 1 becomes the box as it stands (the empty box).
    void Start(EquationEntry& entry);
    void TakeSnapshot(EquationEntry& entry);
    static bool CanUndo(const EquationEntry& entry) { return entry.undoCount > 1; }
    // Copies snapshot `number` (1..Capacity) over the whole record, which keeps that number.
    void Restore(EquationEntry& entry, int number) const;

private:
    std::array<EquationEntry, Capacity> snapshots_{};
};

}  // namespace quorvane
