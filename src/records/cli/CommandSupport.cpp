/*
 * Holds helpers the records commands share: a file check that writes its refusal to the error
 * stream, a single-record read through a shared open, and the conversion and wording of the --wait
 * lock limit.
 */
#include "records/cli/CommandSupport.h"

#include <algorithm>
#include <cmath>

#include "records/RecordsFile.h"

namespace quorvane {

bool passesLengthTest(FileSystem& files, const std::string& path, std::ostream& err) {
    if (!files.exists(path)) {
        err << "File " << path << " was not found.\n";
        return false;
    }
    // A length that cannot be read is reported with the file system's status text; a readable
    // length goes to RecordsFile's length rule.
    LengthResult length = files.length(path);
    if (!length.status.ok()) {
        err << "Opening file " << path << " failed: " << length.status.text << '\n';
        return false;
    }
    if (auto refusal = RecordsFile::lengthTestMessage(path, length.length)) {
        err << *refusal << '\n';
        return false;
    }
    return true;
}

std::optional<RecordBytes> readRecord(RecordsAccess& access, const std::string& path, int recordNumber) {
    std::unique_ptr<RandomAccessFile> file;
    // Any nonzero status from the open or the read gives nothing, and the caller gets no reason.
    if (access.openRecordsShared(path, file) != 0) return std::nullopt;
    RecordBytes bytes;
    if (access.readRawRecord(path, *file, recordNumber, bytes) != 0) return std::nullopt;
    return bytes;
}

int waitLimitMs(double seconds) {
    // Seconds are clamped to 0..86400 before conversion: 2.5 gives 2500, -1 gives 0, and a week
    // gives 86400000.
    return static_cast<int>(std::lround(std::clamp(seconds, 0.0, 86400.0) * 1000.0));
}

std::string busyMessage(const std::string& path, const std::string& outcome) {
    return "File " + path + " is busy: another station is writing to it.  " + outcome +
           "  (--wait SECONDS waits longer.)";
}

}  // namespace quorvane
