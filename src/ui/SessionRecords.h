#pragma once

#include <string>
#include <vector>

#include "records/PasswordField.h"
#include "records/RecordsContext.h"
#include "records/RecordsList.h"

namespace quorvane {

// A Records file as the screens hand it over: its path, its title and whether it may be written.
struct NamedRecordsFile {
    std::string path;
    std::string title;
    bool readOnly = false;
    bool operator==(const NamedRecordsFile&) const = default;
};

// What one visit to Teacher Options knows about passwords; forgotten whenever a program is chosen. A
// typed password is never kept: what is kept are the stored password fields (salted hashes) it was
// found to match, or that were made from it. Finding one of them in a file stands for that password.
struct TeacherVisit {
    // The fields matched by the last password typed successfully (or newly set) in this visit.
    std::vector<PasswordField> enteredMatches;
    // The same for the password known for the games' Records file (the first one entered in this
    // visit, or the regular password set for that file); a new Records file is made with it.
    std::vector<PasswordField> homeMatches;
    int pendingMasterAction = 0;  // 1 set the master password, 2 make it blank
    bool operator==(const TeacherVisit&) const = default;
};

// The Records files of one run of the program. The games' context is what Zoglets and Tracker use
// (where record-scoring games are saved, its sound settings, the start-up list); Teacher Options may
// change what is in use, but choosing any program goes back to the context taken at start-up, so a
// change reaches the games only through a List file the program is started with.
class SessionRecords {
public:
    // The games' Records context in use.
    RecordsContext games;
    // The file Teacher Options maintains.
    NamedRecordsFile teacherFile;
    // The file the next records screen shows.
    NamedRecordsFile shownFile;
    // The list of Records files Teacher Options works on, and the current position in it (-1: none).
    RecordsList workingList;
    int listPosition = -1;
    TeacherVisit teacherVisit;

    // The end of start-up: the context in use becomes the one every program choice restores.
    void takeStartUpContext(const RecordsContext& context);
    const RecordsContext& startUpContext() const { return startUp_; }
    bool started() const { return started_; }

    // Every program item of the Programs menu: the start-up context again, passwords forgotten.
    void restoreStartUpContext();
    // "Teacher Options" after the restore: the games' Records file is the one to maintain and to show,
    // the working list is the start-up list, positioned at its last entry.
    void enterTeacherOptions();
    // The records items of the games show the games' Records file.
    void showGamesFile();
    // A new title of a Records file reaches the games until the program ends: the start-up context
    // (and the one in use) take it when the file is the games' Records file or on the start-up list.
    void retitleStartUpFile(const std::string& path, const std::string& title);

private:
    NamedRecordsFile gamesFile() const;

    RecordsContext startUp_;
    bool started_ = false;
};

}  // namespace quorvane
