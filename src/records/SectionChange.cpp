/*
 * Opens a Records file exclusively and rereads one section index, handing the open file back only
 * when that index still matches the one the user saw.
 */
#include "records/SectionChange.h"

#include "records/SectionComparison.h"

namespace quorvane {

SectionChange beginSectionChange(RecordsAccess& access, const std::string& path, int indexRecord,
                                 const SectionIndex& kept) {
    SectionChange change;
    std::unique_ptr<RandomAccessFile> file;
    // An early return leaves the outcome at Failed, and the local pointer destroys any file that
    // was opened.
    if (access.openRecordsExclusive(path, file, AccessPurpose::Change) != 0) return change;
    if (access.readSectionIndex(path, *file, indexRecord, change.fresh) != 0) return change;
    if (!sameSectionContent(kept, change.fresh)) {
        change.outcome = SectionChange::Outcome::ChangedElsewhere;
        return change;
    }
    change.outcome = SectionChange::Outcome::Proceed;
    change.file = std::move(file);
    return change;
}

}  // namespace quorvane
