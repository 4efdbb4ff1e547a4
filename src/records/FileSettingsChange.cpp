/*
 * Reads and rewrites the index records of a Records file through RecordsAccess. Each store opens
 * the file exclusively for a change, reads the records it alters, changes only the fields asked
 * for, writes them back and closes the file, answering 0. Any failed step returns -1 at once.
 * readFileSettings makes the same read under a shared open and changes nothing.
 */
#include "records/FileSettingsChange.h"

#include <array>
#include <memory>

#include "records/RecordsSection.h"

namespace quorvane {

std::optional<SectionIndex> readFileSettings(RecordsAccess& access, const std::string& path) {
    std::unique_ptr<RandomAccessFile> file;
    if (access.openRecordsShared(path, file) != 0) return std::nullopt;
    SectionIndex record1;
    if (access.readSectionIndex(path, *file, 1, record1) != 0) return std::nullopt;
    file->close();
    return record1;
}

std::int16_t storeTitle(RecordsAccess& access, const std::string& path, const std::string& title) {
    const std::string text = trimBlanks(title);
    std::unique_ptr<RandomAccessFile> file;
    if (access.openRecordsExclusive(path, file, AccessPurpose::Change) != 0) return -1;
    // The title is kept equal in the four index records: they change together or not at all.
    std::array<RecordWrite, 4> writes;
    std::size_t n = 0;
    for (RecordsSection section : kAllSections) {
        const int record = indexRecordOf(section);
        SectionIndex index;
        // Every record is read before any is written, so a failed read returns with no record
        // changed.
        if (access.readSectionIndex(path, *file, record, index) != 0) return -1;
        index.title.set(text);
        writes[n++] = {record, index.toBytes()};
    }
    if (access.writeRecords(path, *file, writes) != 0) return -1;
    file->close();
    return 0;
}

std::int16_t storeSoundSettings(RecordsAccess& access, const std::string& path, std::optional<bool> soundOff,
                                std::optional<bool> soundLocked, SoundSettings* stored) {
    std::unique_ptr<RandomAccessFile> file;
    if (access.openRecordsExclusive(path, file, AccessPurpose::Change) != 0) return -1;
    SectionIndex record1;
    if (access.readSectionIndex(path, *file, 1, record1) != 0) return -1;
    // An empty optional leaves the value just read from disk.
    if (soundOff) record1.soundOff = *soundOff ? 1 : 0;
    if (soundLocked) record1.soundLocked = *soundLocked ? 1 : 0;
    if (access.writeSectionIndex(path, *file, 1, record1) != 0) return -1;
    file->close();
    // stored is filled only after a successful write, from the record as written, so it also shows
    // the setting that was left alone.
    if (stored != nullptr) *stored = {record1.soundInitiallyOff(), record1.soundIsLocked()};
    return 0;
}

std::int16_t storePasswordField(RecordsAccess& access, const std::string& path, PasswordKind which,
                                const PasswordField& field) {
    std::unique_ptr<RandomAccessFile> file;
    if (access.openRecordsExclusive(path, file, AccessPurpose::Change) != 0) return -1;
    SectionIndex record1;
    if (access.readSectionIndex(path, *file, 1, record1) != 0) return -1;
    (which == PasswordKind::Regular ? record1.regularPassword : record1.masterPassword) = field;
    if (access.writeSectionIndex(path, *file, 1, record1) != 0) return -1;
    file->close();
    return 0;
}

std::string trimBlanks(const std::string& text) {
    // Only spaces count as blanks. For "  Room 5 ", first is 2 and last is 7, so substr(2, 6)
    // gives "Room 5". A text that is empty or all blanks gives an empty text.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace quorvane
