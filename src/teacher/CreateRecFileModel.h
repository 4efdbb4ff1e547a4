#pragma once

#include <functional>
#include <string>

#include "teacher/TeacherContext.h"
#include "teacher/TeacherScreen.h"

namespace quorvane {

// CreateRecFile: a new Records file made from the games' Records file chosen at start-up, whose
// passwords and sound settings it takes. The teacher must be allowed into that file (the home password).
// The new file becomes the Teacher Options file.
class CreateRecFileModel {
public:
    static constexpr const char* kHeading = "Create a New Records File";
    static constexpr const char* kText =
        "On the next screen, enter the file name and select the directory you want for your Records file.  "
        "File names for Records files have the extension \".zog\".";
    static constexpr const char* kDialogTitle = "Create a New Records File";
    static constexpr const char* kDialogFilter = "Records Files (*.zog)";
    static constexpr const char* kPleaseWait = "Please wait -- creating the file.";
    static constexpr const char* kRecordsInitialised = "Number of records initialized:";
    static constexpr int kFinishWaitMs = 1000;

    // What the screen shows while the file is made: the wait labels appear at started(), the progress
    // label reads progressText(n) at each recordDone(n) (records 2 to 45), the labels go at finished().
    struct Progress {
        std::function<void()> started;
        std::function<void(int record)> recordDone;
        std::function<void()> finished;
    };

    explicit CreateRecFileModel(TeacherContext& context) : context_(context) {}

    // OK: the file-save dialog (the dialog asks before an existing file is replaced and refuses read-only
    // places), then the file is made. Stay with createdText() when done; OTMainMenu when the dialog was
    // cancelled; the gateway when the home password does not let the teacher into the games' Records
    // file; the welcome screen when a file could not be read or written. An existing Records file is
    // replaced under its lock, as one change through its rollback journal; any other file is replaced
    // all at once.
    TeacherStep ok(const Progress& progress = {});
    TeacherStep cancel() { return goTo(TeacherScreen::MainMenu); }

    bool created() const { return !createdText_.empty(); }
    const std::string& createdText() const { return createdText_; }

    // " 5 of 45"
    static std::string progressText(int record);
    static std::string createdMessage(const std::string& path, const std::string& sourcePath);

private:
    bool writeNewFile(const std::string& path, const SectionIndex& sourceRecord1, const Progress& progress);

    TeacherContext& context_;
    std::string createdText_;
};

}  // namespace quorvane
