#pragma once

#include "records/SectionIndex.h"

namespace quorvane {

// The message shown when a Teacher Options change is dropped because the section changed meanwhile.
inline constexpr const char* kSectionChangedMessage =
    "That Records Section was just updated by someone else.  "
    "Since the records you were seeing were not current, "
    "your action was cancelled.  You can request it again.  "
    "Click \"OK\" to see the current records.";

// The optimistic check of a change: true when the index read afresh under the lock shows the same
// section as the kept one (count, minScore, all rank entries and scores, and for the live ranks the
// slot's date, name and game id).
bool sameSectionContent(const SectionIndex& kept, const SectionIndex& fresh);

}  // namespace quorvane
