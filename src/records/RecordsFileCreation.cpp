/*
 * Makes new Records files and the record 1 they start from; createFile receives the whole
 * 46080-byte image in one call.
 */
#include "records/RecordsFileCreation.h"

#include "records/RecordsFile.h"

namespace quorvane {

FileStatus createRecordsFile(FileSystem& files, const std::string& path, const SectionIndex& sourceRecord1) {
    return files.createFile(path, RecordsFile::initialFileBytes(sourceRecord1));
}

SectionIndex freshRecord1() {
    SectionIndex index;
    index.initialiseIfUnmarked();
    index.regularPassword = blankPasswordField();
    return index;
}

}  // namespace quorvane
