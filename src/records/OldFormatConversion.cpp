/*
 * Turns old-format Records files (.rec) and List files (.rex) into new-format files.
 * convertRecordsFile and convertListFile read the source, build the new bytes and make the target
 * through createTarget, which never overwrites an existing file. The records path also reports,
 * through describeSections, what a verify would find. runConvertRecFile and runConvertListFile run
 * the same steps through dialogs: choose a source, choose a target under a proposed name, offer
 * the save dialog again while creation fails, then ask about another round. Each returns how many
 * files it converted.
 */
#include "records/OldFormatConversion.h"

#include <algorithm>
#include <cerrno>

#include "records/ListEditing.h"
#include "records/OldListFile.h"
#include "records/OldRecordsFile.h"
#include "records/SectionIndex.h"
#include "records/SectionInvariants.h"

namespace quorvane {

namespace {

// The words for a target that could not be made.
std::string targetMessage(const std::string& path, const FileStatus& status) {
    // AlreadyExists is tested first, so it gets its own wording whatever errno code the status
    // carries.
    if (status.failure == FileFailure::AlreadyExists)
        return "File " + path + " already exists; a converted file never replaces another file.";
    // Access, permission and read-only-filesystem errors share one wording; every other failure
    // shows the platform text.
    if (status.code == EACCES || status.code == EPERM || status.code == EROFS) return "Permission Denied";
    return "Error number " + status.text;
}

// The stage becomes Done only when the file was created; otherwise it is Target, with the status
// and the text for the box.
ConversionResult createTarget(FileSystem& files, const std::string& target,
                              const std::vector<std::uint8_t>& bytes) {
    ConversionResult result;
    const FileStatus created = files.createFile(target, bytes);
    if (!created.ok()) {
        result.stage = ConversionResult::Stage::Target;
        result.status = created;
        result.message = targetMessage(target, created);
        return result;
    }
    result.stage = ConversionResult::Stage::Done;
    return result;
}

// What the records verify command would find in the converted records.
void describeSections(const std::vector<RecordBytes>& records, RecordsConversion& conversion) {
    conversion.verifies = true;
    for (RecordsSection s : kAllSections) {
        // indexRecordOf numbers records from 1, hence the minus one to index the vector.
        const RecordBytes& bytes = records[static_cast<std::size_t>(indexRecordOf(s) - 1)];
        SectionIndex index = SectionIndex::fromBytes(bytes);
        ConvertedSection section;
        section.section = s;
        // An all-zero index record was never written, so a missing marker there is not a problem;
        // initialiseIfUnmarked then gives it a starting state before the rule checks run.
        const bool untouched = std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
        if (!index.hasMarker() && !untouched) section.problems.push_back("index record has no marker");
        index.initialiseIfUnmarked();
        for (const std::string& p : sectionProblems(index))
            section.problems.push_back(p);
        // The games are checked only when the ranking can be followed; otherwise count stays 0.
        if (hasUsableRanking(index)) {
            section.count = index.count;
            for (int rank = 1; rank <= index.count; ++rank) {
                const int slot = index.slotAtRank(rank);
                // Slot s is record firstGameRecordOf(s)+s-1, minus one for the vector: with a
                // first game record of 2, slot 1 is element 1, which is record 2.
                const RecordBytes& game = records[static_cast<std::size_t>(firstGameRecordOf(s) + slot - 2)];
                // The first int16 of a game record must equal the game id that the index keeps for
                // that slot.
                if (getInt16(game, 0) != index.gameIdOfSlot(slot)) {
                    section.problems.push_back("rank " + std::to_string(rank) +
                                               ": the game record does not carry its slot's game id");
                }
            }
        }
        conversion.verifies = conversion.verifies && section.problems.empty();
        conversion.sections.push_back(std::move(section));
    }
}

}  // namespace

std::string proposedConvertedName(const std::string& oldPath, const std::string& newExtension) {
    // Drops the last four characters, taken as the extension: "Games.rec" becomes "Games.zog", and
    // a path shorter than four characters, such as "a.b", becomes just ".zog".
    const std::string stem = oldPath.size() >= 4 ? oldPath.substr(0, oldPath.size() - 4) : std::string();
    return stem + newExtension;
}

RecordsConversion convertRecordsFile(FileSystem& files, Random& random, const PasswordHasher& hasher,
                                     const std::string& source, const std::string& target) {
    RecordsConversion conversion;
    const OldRecordsRead read = readOldRecordsFile(files, source);
    // A read failure leaves the stage at its default, Source.
    if (!read.ok) {
        conversion.result.message = read.message;
        conversion.result.status = read.status;
        return conversion;
    }
    std::vector<RecordBytes> converted;
    // convertOldRecords fails only when hashing a password fails, and that failure is reported as
    // ENOMEM.
    if (!convertOldRecords(read.records, random, hasher, converted)) {
        conversion.result.stage = ConversionResult::Stage::Target;
        conversion.result.status = FileStatus::fromErrno(ENOMEM);
        conversion.result.message = "Error number " + conversion.result.status.text;
        return conversion;
    }
    conversion.result = createTarget(files, target, recordsFileBytes(converted));
    // The title and the section report are filled in only once the target exists.
    if (!conversion.result.ok()) return conversion;
    conversion.title = SectionIndex::fromBytes(converted[0]).title.text();
    describeSections(converted, conversion);
    return conversion;
}

ListConversion convertListFile(FileSystem& files, const std::string& source, const std::string& target) {
    ListConversion conversion;
    OldListRead read = readOldListFile(files, source);
    if (!read.ok) {
        conversion.result.message = read.message;
        return conversion;
    }
    RecordsList list;
    for (const auto& e : read.entries)
        list.append(e.path, e.title);
    conversion.result = createTarget(files, target, listFileBytes(list));
    // The entries are handed back only when the target was created.
    if (conversion.result.ok()) conversion.entries = std::move(read.entries);
    return conversion;
}

namespace {

void notice(Dialogs& dialogs, const std::string& text) {
    dialogs.message(text, conversion_texts::kMessageTitle, DialogButtons::Ok, DialogIcon::None);
}

bool anotherConversion(Dialogs& dialogs) {
    return dialogs.message(conversion_texts::kCompleted, conversion_texts::kCompletedTitle,
                           DialogButtons::OkCancel, DialogIcon::Information) == DialogAnswer::Ok;
}

std::optional<std::string> chosenFile(std::optional<std::string> path) {
    // An empty path counts as a cancel, the same as no answer.
    if (path && path->empty()) return std::nullopt;
    return path;
}

}  // namespace

int runConvertRecFile(ConversionServices& services) {
    Dialogs& dialogs = services.dialogs;
    int converted = 0;
    for (;;) {
        const std::optional<std::string> source = chosenFile(dialogs.openFile(
            conversion_texts::kOpenOldRecordsTitle, conversion_texts::kOldRecordsFilter, ""));
        if (!source) return converted;
        std::vector<std::uint8_t> bytes;
        std::string failure;
        {
            // The bytes are built once, outside the save loop, so a retried save does not hash the
            // passwords or draw tamper codes again.
            BusyScope busy(services.busy);
            const OldRecordsRead read = readOldRecordsFile(services.files, *source);
            std::vector<RecordBytes> records;
            if (!read.ok) {
                failure = read.message;
            } else if (!convertOldRecords(read.records, services.random, services.hasher, records)) {
                failure = "Error number " + FileStatus::fromErrno(ENOMEM).text;
            } else {
                bytes = recordsFileBytes(records);
            }
        }
        if (!failure.empty()) {
            notice(dialogs, failure);
            // An unreadable source is reported, and the open dialog comes back.
            continue;
        }
        for (;;) {
            const std::optional<std::string> target = chosenFile(
                dialogs.saveNewFile(conversion_texts::kSaveRecordsTitle, conversion_texts::kNewRecordsFilter,
                                    proposedConvertedName(*source, ".zog")));
            // Cancelling the save dialog ends the whole run, not just this file.
            if (!target) return converted;
            ConversionResult result;
            {
                BusyScope busy(services.busy);
                result = createTarget(services.files, *target, bytes);
            }
            // On failure the message is shown and the save dialog returns with the same proposed
            // name.
            if (result.ok()) break;
            notice(dialogs, result.message);
        }
        ++converted;
        // OK on the completion box starts another round; Cancel returns the count.
        if (!anotherConversion(dialogs)) return converted;
    }
}

int runConvertListFile(ConversionServices& services) {
    Dialogs& dialogs = services.dialogs;
    int converted = 0;
    for (;;) {
        const std::optional<std::string> source = chosenFile(
            dialogs.openFile(conversion_texts::kOpenOldListTitle, conversion_texts::kOldListFilter, ""));
        if (!source) return converted;
        const OldListRead read = readOldListFile(services.files, *source);
        if (!read.ok) {
            notice(dialogs, read.message);
            // Unlike the Records screen, a List file that cannot be read ends the run.
            return converted;
        }
        RecordsList list;
        for (const auto& e : read.entries)
            list.append(e.path, e.title);
        for (;;) {
            const std::optional<std::string> target = chosenFile(
                dialogs.saveNewFile(conversion_texts::kSaveListTitle, conversion_texts::kNewListFilter,
                                    proposedConvertedName(*source, ".zox")));
            if (!target) return converted;
            // The list bytes are rebuilt on each attempt, and no busy pointer is shown.
            const ConversionResult result = createTarget(services.files, *target, listFileBytes(list));
            if (result.ok()) break;
            notice(dialogs, result.message);
        }
        ++converted;
        if (!anotherConversion(dialogs)) return converted;
    }
}

}  // namespace quorvane
