#include "teacher/CreateRecFileModel.h"

#include <memory>
#include <vector>

#include "records/FileSettingsChange.h"
#include "records/RecordsFile.h"
#include "records/RecordsFileCreation.h"
#include "teacher/VisitAccess.h"

namespace quorvane {

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string CreateRecFileModel::progressText(int record) {
    std::string text(" ");
    text += std::to_string(record);
    text += " of 45";
    return text;
}

std::string CreateRecFileModel::createdMessage(const std::string& path, const std::string& sourcePath) {
    const std::string breaks = "\n\n";
    return "File \"" + path + "\" has been created.  " + breaks +
           "You can give your records file a title by selecting the " +
           "option \"Change the Title of this Records File\" in the " +
           "Teacher Options menu above.  The title you give will " +
           "be used in Zoglets, Tracker, and Teacher Options " + "when displaying the records." + breaks +
           "Passwords and sound settings for your new records file " + "were copied from file \"" +
           sourcePath + "\"." + breaks + "You can change the passwords for your new records file " +
           "by selecting the option \"Change a Password for this " +
           "Records File\" in the Teacher Options menu above." + breaks +
           "You can change the sound settings for your new records file " +
           "by selecting the option \"Change Sound Settings for this " +
           "file\" in the Teacher Options menu above.";
}

TeacherStep CreateRecFileModel::ok(const Progress& progress) {
    const NamedRecordsFile& source = context_.records.teacherFile;
    // The dialog opens in the folder of the file maintained, with no name given: a name preset to that
    // file would let one press of Enter (and a Yes) replace the class's records with empty ones.
    std::optional<std::string> chosen =
        context_.dialogs().saveFile(kDialogTitle, kDialogFilter, folderOf(source.path));
    if (!chosen || chosen->empty()) return goTo(TeacherScreen::MainMenu);
    const std::string path = *chosen;

    // The new file is made from the games' Records file, with the password known for it.
    const GamesRecordsFile& games = context_.records.games.gamesFile;
    context_.records.teacherFile = {games.path, games.title, games.readOnly};
    context_.visit().enteredMatches = context_.visit().homeMatches;
    if (progress.started) progress.started();
    BusyScope busy(context_.busy);

    const AccessAnswer access = checkVisitAccess(context_, AccessCheck::Regular);
    if (access != AccessAnswer::Allowed) return stepWithoutAccess(access);
    const std::optional<SectionIndex> record1 = readFileSettings(context_.access, games.path);
    if (!record1) return goTo(TeacherScreen::Welcome);
    if (!writeNewFile(path, *record1, progress)) return goTo(TeacherScreen::Welcome);

    context_.access.clock().wait(kFinishWaitMs);
    if (progress.finished) progress.finished();
    context_.records.teacherFile = {path, "", false};
    createdText_ = createdMessage(path, games.path);
    return stay();
}

bool CreateRecFileModel::writeNewFile(const std::string& path, const SectionIndex& sourceRecord1,
                                      const Progress& progress) {
    RecordsAccess& access = context_.access;
    FileSystem& files = access.files();
    const std::vector<RecordBytes> records = RecordsFile::initialContent(sourceRecord1);
    for (int n = 2; n <= RecordsFile::kRecordCount; ++n) {
        if (progress.recordDone) progress.recordDone(n);
    }

    const LengthResult length = files.exists(path) ? files.length(path) : LengthResult{};
    if (files.exists(path) && length.status.ok() && length.length == RecordsFile::kFileLength) {
        // A Records file in use elsewhere keeps its identity: its records are replaced under its lock, so
        // a station waiting for the lock sees the new content, and a stop halfway is put back.
        std::unique_ptr<RandomAccessFile> file;
        if (access.openRecordsExclusive(path, file, AccessPurpose::Change) != 0) return false;
        std::vector<RecordWrite> writes;
        for (int n = 1; n <= RecordsFile::kRecordCount; ++n)
            writes.push_back({n, records[static_cast<std::size_t>(n - 1)]});
        if (access.writeRecords(path, *file, writes) != 0) return false;
        file->close();
        return true;
    }
    const std::vector<std::uint8_t> bytes = RecordsFile::initialFileBytes(sourceRecord1);
    for (;;) {
        const FileStatus status = files.exists(path) ? files.replaceFile(path, bytes)
                                                     : createRecordsFile(files, path, sourceRecord1);
        if (status.ok()) return true;
        if (access.reportFileError(status.text, path, "lock write") != 0) return false;
    }
}

}  // namespace quorvane
