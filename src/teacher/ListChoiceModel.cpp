/*
 * Makes a Records file the Teacher Options file in one of three ways: a line of the working list,
 * a Records file from the open dialog, or the first entry of a List file read into the working
 * list. Each way checks the chosen file first and hands it to takeTeacherFile, which decides the
 * next step. Choices from a list also set listPosition to the entry taken.
 */
#include "teacher/ListChoiceModel.h"

#include "records/ListEditing.h"
#include "records/ListFile.h"
#include "records/RecordsFileChecks.h"
#include "teacher/TeacherFileChoice.h"

namespace quorvane {

namespace {

// Every notice here is a plain OK box under the list-choice message title.
void notice(TeacherContext& context, const std::string& text) {
    context.dialogs().message(text, list_choice_texts::kMessageTitle, DialogButtons::Ok, DialogIcon::None);
}

}  // namespace

std::vector<std::string> ChooseRecListModel::lines() const {
    std::vector<std::string> shown;
    const RecordsList& list = context_.records.workingList;
    // lastIndex is inclusive, so the loop yields one line per entry.
    for (int i = 0; i <= list.lastIndex(); ++i)
        shown.push_back(displayTitle(list.entry(i)));
    return shown;
}

TeacherStep ChooseRecListModel::choose(int entry) {
    const RecordsList& list = context_.records.workingList;
    // An out-of-range entry, such as -1 when no line is selected, leaves the screen as it is.
    if (entry < 0 || entry > list.lastIndex()) return stay();
    const RecordsList::Entry chosen = list.entry(entry);
    const FileLook look = lookForFile(context_.access.files(), chosen.path);
    // Both failed checks return before listPosition is set, so the position stays on the entry
    // last taken.
    if (look.check == EntryCheck::Missing) {
        notice(context_,
               "File " + chosen.path +
                   " was not found.  To verify or correct the file names on your list, choose \"Edit "
                   "or Save your current list of files\" from the Teacher Options menu, then click "
                   "the Verify button or the Replace button.");
        return stay();
    }
    if (look.check == EntryCheck::CheckFailed) {
        notice(context_, verifyFailedMessage(chosen.path, look.errorText));
        return stay();
    }
    context_.records.listPosition = entry;
    return takeTeacherFile(context_, chosen.path, chosen.title);
}

TeacherStep chooseRecordsFileFromDisk(TeacherContext& context) {
    // The dialog comes back until a file whose title can be read is chosen; a cancelled dialog or
    // an empty path ends the loop at OTMainMenu.
    for (;;) {
        const std::optional<std::string> chosen = context.dialogs().openFile(
            list_choice_texts::kDiskDialogTitle, list_choice_texts::kRecordsFilter, "");
        if (!chosen || chosen->empty()) return goTo(TeacherScreen::MainMenu);
        const TitleRead title = readRecordsTitle(context.access, *chosen, false);
        if (!title.ok) continue;  // the access has said why
        return takeTeacherFile(context, *chosen, title.title);
    }
}

TeacherStep chooseListFileFromDisk(TeacherContext& context) {
    RecordsList& list = context.records.workingList;
    FileSystem& files = context.access.files();
    for (;;) {
        const std::optional<std::string> chosen = context.dialogs().openFile(
            list_choice_texts::kListDialogTitle, list_choice_texts::kListFilter, "");
        if (!chosen || chosen->empty()) return goTo(TeacherScreen::MainMenu);
        const std::string& path = *chosen;
        // The read-only notice only informs; the file is still read.
        if (files.exists(path) && files.isReadOnly(path)) {
            notice(context, "File " + path +
                                " is marked \"Read Only\" (but that does not mean the Records files on the "
                                "list are marked \"Read Only\").");
        }
        // The list is emptied and marked unchanged before the read, so entries of the earlier list
        // never mix with the new one.
        list.clear();
        list.changed = false;
        const ListReadResult read = readListFile(files, path, list);
        if (!read.ok) {
            notice(context, read.message);
            continue;
        }
        // listFileName is set only after a successful read.
        list.listFileName = path;
        if (list.empty()) {
            // A List file with no entry names no Records file to maintain.
            notice(context, "File " + path + " does not name any Records file.");
            continue;
        }
        context.records.listPosition = 0;
        // The first entry becomes the Teacher Options file, and EditSave is passed as the screen
        // to follow.
        return takeTeacherFile(context, list.entry(0).path, list.entry(0).title, TeacherScreen::EditSave);
    }
}

}  // namespace quorvane
