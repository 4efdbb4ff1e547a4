/*
 * Decides at program start which Records files the games use and what the sound menu shows.
 * startUp first checks that the default file beside the program exists and opens for shared
 * reading, then readCommandLine goes through the names given: .ZOG names join the start-up list,
 * .ZOX names are read as list files, .REC, .ZOE, .EZO and .ZOM end the program with a message, and
 * other names are passed over. The first file to enter the list becomes the games file through
 * takeAsGamesFile, and with an empty list the default file is taken. Each failure sets endProgram
 * and adds a message.
 */
#include "records/StartUp.h"

#include <algorithm>

#include "records/ListFile.h"
#include "records/RecordsFile.h"
#include "records/RecordsFileChecks.h"

namespace quorvane {

namespace {

std::string upperExtension(const std::string& name) {
    // Takes the last four characters, or the whole name when shorter, so "scores.zog" gives ".ZOG"
    // while "zog" gives "ZOG" and matches no extension.
    std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : name;
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) {
        // Upper-cases ASCII letters only; the unsigned char parameter lets bytes above 127 pass
        // through unchanged.
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    return tail;
}

StartUpResult& fail(StartUpResult& result, const std::string& message) {
    result.endProgram = true;
    // The message goes in with an empty second text.
    result.messages.push_back({message, ""});
    return result;
}

// Makes the file the games' Records file; false (with the message added) when that fails.
bool takeAsGamesFile(RecordsAccess& access, const std::string& path, StartUpResult& result,
                     std::string* title) {
    GamesFileCheck check = openCurrentRecordsFile(access, path);
    // The check's notices are kept even when it fails, ahead of the failure message.
    result.messages.insert(result.messages.end(), check.notices.begin(), check.notices.end());
    if (!check.ok) {
        fail(result, check.failure);
        return false;
    }
    result.context.gamesFile = check.file;
    if (title != nullptr) *title = check.file.title;
    return true;
}

}  // namespace

std::string defaultRecordsPath(const std::string& programFolder) {
    // An empty folder gives the bare file name; otherwise a '/' is added only when missing, so
    // "dir" and "dir/" both give "dir/" followed by the name.
    if (programFolder.empty()) return kDefaultRecordsFileName;
    std::string folder = programFolder;
    if (folder.back() != '/') folder += '/';
    return folder + kDefaultRecordsFileName;
}

std::optional<FileNotice> checkDefaultRecordsFile(FileSystem& files, const std::string& programFolder) {
    const std::string path = defaultRecordsPath(programFolder);
    const std::string name = kDefaultRecordsFileName;
    const FileNotice notFound{
        "Please install file " + name + " in the same folder as application file Zoglets.exe.",
        "File not found"};
    if (!files.exists(path)) return notFound;
    OpenResult opened = files.open(path, OpenMode::SharedRead);
    // The file can exist and still be reported NotFound by the open; that case gets the same
    // notice as a missing file.
    if (opened.status.failure == FileFailure::NotFound) return notFound;
    if (!opened.status.ok()) {
        return FileNotice{"Attempting to access file " + name + " failed: " + opened.status.text,
                          "File access error"};
    }
    // Nothing from the open is kept: the check only shows that the file can be opened for shared
    // reading.
    return std::nullopt;
}

SoundItems soundItemsFor(const SoundSettings& sound) {
    // The first two values are always opposites, from soundOff; the third is true unless the sound
    // is locked.
    return {!sound.soundOff, sound.soundOff, !sound.soundLocked};
}

StartUpResult readCommandLine(RecordsAccess& access, const std::vector<std::string>& names,
                              const std::string& programFolder) {
    StartUpResult result;
    RecordsList& list = result.context.startUpList;
    FileSystem& files = access.files();

    for (const std::string& name : names) {
        // Names after the list is full are not looked at, not even to refuse a wrong extension.
        if (list.full()) break;
        if (name.empty()) continue;
        const std::string ext = upperExtension(name);
        if (ext == ".REC") {
            return fail(result,
                        "Please start \"Quorvane\" from the Program Manager, select Teacher Options, and "
                        "then use the "
                        "option to convert to the new format file " +
                            name + ".");
        }
        if (ext == ".ZOE" || ext == ".EZO" || ext == ".ZOM") {
            return fail(result, "Please start \"Quorvane\" from the Program Manager, and then Open file " +
                                    name + " from there.");
        }
        if (ext == ".ZOG") {
            // Cheapest checks first: existence, then the length, then the length test, before any
            // record of the file is read.
            if (!files.exists(name)) return fail(result, "File " + name + " was not found.");
            LengthResult length = files.length(name);
            if (!length.status.ok()) return fail(result, "Opening file " + name + " failed.");
            if (auto refusal = RecordsFile::lengthTestMessage(name, length.length))
                return fail(result, *refusal);
            std::string title;
            // Only the first file is opened fully as the games file; later files are only asked
            // for their title.
            if (list.empty()) {
                if (!takeAsGamesFile(access, name, result, &title)) return result;
            } else {
                TitleRead read = readRecordsTitle(access, name, false);
                if (!read.ok) return fail(result, read.failure);
                title = read.title;
            }
            list.append(name, title);
            continue;
        }
        if (ext == ".ZOX") {
            // The list file's name is recorded before the existence check, so it is set even when
            // the program then ends.
            list.listFileName = name;
            if (!files.exists(name)) return fail(result, "File " + name + " was not found.");
            // Taken before reading: only when this list file supplies the first entries does its
            // first entry become the games file.
            const bool wasEmpty = list.empty();
            ListReadResult read = readListFile(files, name, list);
            if (!read.ok) return fail(result, read.message);
            if (wasEmpty && !list.empty() && !takeAsGamesFile(access, list.entry(0).path, result, nullptr)) {
                return result;
            }
            continue;
        }
        // Any other name is no concern of the Records.
    }

    if (list.empty()) {
        // No Records file was named: the default one beside the program.
        const std::string path = defaultRecordsPath(programFolder);
        std::string title;
        if (!takeAsGamesFile(access, path, result, &title)) return result;
        list.append(path, title);
    }
    // Worked out from the final list, after every name and the default file.
    result.context.groupsInUse = groupsInUse(list);
    return result;
}

StartUpResult startUp(RecordsAccess& access, const std::vector<std::string>& names,
                      const std::string& programFolder) {
    // The default file is checked even when names are given, and its failure ends the program
    // before any name is read.
    if (auto failure = checkDefaultRecordsFile(access.files(), programFolder)) {
        StartUpResult result;
        result.endProgram = true;
        result.messages.push_back(*failure);
        return result;
    }
    StartUpResult result = readCommandLine(access, names, programFolder);
    // The sound items come from the games file's settings as set by takeAsGamesFile; after a
    // failure they stay as the result was initialised.
    if (!result.endProgram) result.soundItems = soundItemsFor(result.context.gamesFile.sound);
    return result;
}

}  // namespace quorvane
