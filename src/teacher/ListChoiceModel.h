#pragma once

#include <string>
#include <vector>

#include "teacher/TeacherContext.h"
#include "teacher/TeacherScreen.h"

namespace quorvane {

// The words of the three screens that choose the Records file Teacher Options maintains.
namespace list_choice_texts {
inline constexpr const char* kMessageTitle = "Quorvane";

inline constexpr const char* kListHeading = "List of Records Files";
inline constexpr const char* kListPrompt = "Select the Records File you want to see or change.";

inline constexpr const char* kDiskDialogTitle = "Select a Records File";
inline constexpr const char* kRecordsFilter = "Records Files (*.zog)";

inline constexpr const char* kListDiskHeading = "Choose a List File from the disk directory";
inline constexpr const char* kListDiskText1 =
    "A List file holds a list of Records files.  On the next screen, you can select a List file from the "
    "disk directory.  File Names for List files have extension \".zox\".";
inline constexpr const char* kListDiskText2 =
    "After selecting, you will be asked to match the password for the first Records file on your list "
    "(unless the password is the same as the last one you entered).  You will be set to see the first "
    "Records file on your list, but you can select a different one using the menu option \"Choose a "
    "Records file in your list\".";
inline constexpr const char* kListDialogTitle = "Select a List File";
inline constexpr const char* kListFilter = "List Files (*.zox)";
}  // namespace list_choice_texts

// ChooseRecList: the working list as lines, one an entry (the title, or "Untitled -- file name: " and
// the path), and OK for the chosen line.
class ChooseRecListModel {
public:
    explicit ChooseRecListModel(TeacherContext& context) : context_(context) {}

    std::vector<std::string> lines() const;
    // OK on an entry: the file must be there (else the advice to verify or replace the list's entries, and
    // the screen stays); it becomes the Teacher Options file, which is checked, and access is checked.
    TeacherStep choose(int entry);

private:
    TeacherContext& context_;
};

// ChooseRecDisk, 250 ms after it opens: the open dialog for a Records file (again when the file's title
// cannot be read); Cancel goes back to OTMainMenu; a chosen file becomes the Teacher Options file.
TeacherStep chooseRecordsFileFromDisk(TeacherContext& context);

// ChooseListDisk's OK: the open dialog for a List file; Cancel goes back to OTMainMenu. The file read
// becomes the working list (a read-only List file is announced first; a file that cannot be read is
// reported and the dialog comes again) and its first entry the Teacher Options file; the list editor
// follows when access is allowed.
TeacherStep chooseListFileFromDisk(TeacherContext& context);

}  // namespace quorvane
