/*
 * Start-up and Teacher Options checks of Records files. openCurrentRecordsFile tests existence and
 * the read-only flag itself, then relies on readRecordsTitle for the shared open and the read of
 * record 1, and copies the title and sound into its result. Failures come back as messages in the
 * result, and a read-only file adds a notice without failing the check.
 */
#include "records/RecordsFileChecks.h"

#include "records/SectionIndex.h"

namespace quorvane {

TitleRead readRecordsTitle(RecordsAccess& access, const std::string& path, bool takeSound) {
    TitleRead result;
    std::unique_ptr<RandomAccessFile> file;
    if (access.openRecordsShared(path, file) != 0) {
        result.failure = "Opening file " + path + " failed.";
        return result;
    }
    SectionIndex record1;
    // Only record 1 is read, since it holds the title and the sound flags.
    if (access.readSectionIndex(path, *file, 1, record1) != 0) {
        result.failure = "Reading file " + path + ", record 1, failed.";
        return result;
    }
    file->close();
    result.ok = true;
    result.title = record1.title.text();
    // Without takeSound the sound settings keep their default values.
    if (takeSound) {
        result.sound.soundOff = record1.soundInitiallyOff();
        result.sound.soundLocked = record1.soundIsLocked();
    }
    return result;
}

GamesFileCheck openCurrentRecordsFile(RecordsAccess& access, const std::string& path) {
    GamesFileCheck check;
    // The path is filled in before any test, so a failed check still names the file.
    check.file.path = path;
    if (!access.files().exists(path)) {
        check.failure = "File " + path + " was not found.";
        return check;
    }
    if (access.files().isReadOnly(path)) {
        check.file.readOnly = true;
        check.notices.push_back(
            {"File " + path +
                 " is marked \"Read Only\".  You will not be able to save record scoring games in it.",
             ""});
    }
    TitleRead title = readRecordsTitle(access, path, true);
    if (!title.ok) {
        check.failure = title.failure;
        return check;
    }
    check.ok = true;
    check.file.title = title.title;
    check.file.sound = title.sound;
    return check;
}

// Unlike the start-up check, this one never opens or reads the file, so no title or sound is taken
// here.
TeacherFileCheck checkTeacherOptionsFile(FileSystem& files, const std::string& path) {
    TeacherFileCheck check;
    if (!files.exists(path)) {
        check.failure = "File " + path + " was not found.";
        return check;
    }
    if (files.isReadOnly(path)) {
        check.readOnly = true;
        check.notices.push_back(
            {"File " + path + " is marked \"Read Only\".  You will not be able to make changes to it.", ""});
    }
    check.ok = true;
    return check;
}

}  // namespace quorvane
