#pragma once

#include <memory>
#include <string>

#include "records/RecordsAccess.h"
#include "records/SectionIndex.h"

namespace quorvane {

// The start of a Teacher Options change to a shown section: takes the lock and reads the index again.
struct SectionChange {
    enum class Outcome {
        // The section is as shown: change `fresh`, write it through `file` (with every other record of
        // the same change in one RecordsAccess::writeRecords, so that it is all or nothing), then close
        // the file.
        Proceed,
        // Someone else changed the section meanwhile: the file is closed; show kSectionChangedMessage
        // and the section afresh.
        ChangedElsewhere,
        // The file could not be opened or read (already reported); the file is closed.
        Failed,
    };
    Outcome outcome = Outcome::Failed;
    std::unique_ptr<RandomAccessFile> file;
    SectionIndex fresh;
};

SectionChange beginSectionChange(RecordsAccess& access, const std::string& path, int indexRecord,
                                 const SectionIndex& kept);

}  // namespace quorvane
