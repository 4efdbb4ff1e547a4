#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/posix/FileSystem.h"
#include "records/RecordsAccess.h"
#include "records/RecordsList.h"

namespace quorvane {

// The words of the list screens (making a list, the list editor and its help).
namespace list_texts {
inline constexpr const char* kMessageTitle = "Quorvane";

inline constexpr const char* kMakeHeading = "Create a List of Records Files";
inline constexpr const char* kMakeText1 =
    "You can have up to 11 files on a list.  On the next screen, you can make a list of Records files by "
    "selecting them one at a time.  (If you select a List file, you will add to your list all the Records "
    "files in that list.)  File names for Records files have the extension \".zog\", and List File names "
    "have the extension \".zox\".  After each selection, click OK.  The title of the dialog box will show "
    "you the name of the last file you added, just as a reminder.";
inline constexpr const char* kMakeText2 =
    "When you have finished adding, click the \"Cancel\" button in the dialog box, and you will be shown a "
    "display where you can edit your list and save it on disk.";

inline constexpr const char* kEditHeading = "List of Records Files";
inline constexpr const char* kEditText1 =
    "The three buttons at the right become available after you select a file above.";
inline constexpr const char* kEditText2 =
    "When finished editing, click the Save button if you want to save your list.  To access other Teacher "
    "Options, click Exit.";
inline constexpr const char* kUntitled = "(Untitled)";
inline constexpr const char* kExitButton = "&Exit";
inline constexpr const char* kHelpButton = "&Help";
inline constexpr const char* kSaveButton = "&Save";
inline constexpr const char* kVerifyButton = "&Verify";
inline constexpr const char* kAddButton = "&Add";
inline constexpr const char* kReplaceButton = "&Replace";
inline constexpr const char* kMoveButton = "&Move";
inline constexpr const char* kDeleteButton = "&Delete";
inline constexpr const char* kCancelMoveButton = "&Cancel Move";
inline constexpr const char* kMovePrompt1 = "Now click where you want the selected file moved to.";
inline constexpr const char* kMovePrompt2 = "(Click on a file name, or above the first, or below the last.)";

inline constexpr const char* kHelpHeading = "Help for Editing a List of Records Files";
inline constexpr const char* kHelpTexts[] = {
    "A List file is a convenient way to offer users the opportunity to see several Records files.  A list "
    "can have up to 11 files.",
    "A user who starts \"Quorvane\" with a List file specified as the Records file will be able to see all "
    "the records in each file on the list.  Any record score games played by the user will be saved in the "
    "first file on the list.",
    "The editing display shows two lines of information for each Records file on the list.  The first line "
    "is the file name.  The second line is the title which you give the file in this program, for use when "
    "displaying the record games.",
    "Files which you add will be placed at the end of the list, but you can move them to other positions "
    "after you finish adding files.",
    "To verify the existence of files on the list, click the Verify button.  If the file name of a listed "
    "file was changed, or it was moved to another directory or disk, click the Replace button to update the "
    "name in your list.",
};

// The file dialogs, filters in the "Description (*.ext);;Other (*.x)" form of Dialogs.
inline constexpr const char* kAddFilter =
    "Records Files and List Files (*.zog *.zox);;Records Files (*.zog);;List Files (*.zox)";
inline constexpr const char* kRecordsFilter = "Records Files (*.zog)";
inline constexpr const char* kListFilter = "List Files (*.zox)";
inline constexpr const char* kReplaceTitle = "Select a Replacement Records File";
inline constexpr const char* kSaveTitle = "Save List in File";
inline constexpr const char* kChangesNotSavedTitle = "Changes Not Saved";
inline constexpr const char* kChangesNotSaved =
    "Changes to your list have not been saved on disk.  Do you want to exit anyway?";
inline constexpr const char* kAllFound = "All files named in this list were found.";
}  // namespace list_texts

// The title of the add dialog: "Select a Records File or List File" while the list is empty, then the
// last file added.
std::string addDialogTitle(const RecordsList& list);

// The add dialog loop: shows the open dialog until Cancel (or, with allowMany false, one file taken) or
// until the list holds eleven entries. A Records file (.zog) is added with the title of its record 1, a
// List file (.zox) adds its entries and becomes the list's file name; a file of any other kind, or one
// that cannot be read, is reported and the dialog comes back. Paths are kept as chosen (file names differ
// by case here). Marks the list changed when a file was taken. Answers the number of entries added.
int addFilesToList(RecordsList& list, bool allowMany, RecordsAccess& access);

// Where the making of a new list goes once the dialog loop has ended.
enum class MakeNewListNext { MainMenu, EditSave };

// "Create a List of Records Files", OK: empties the list (keeping its file name) and runs the dialog loop
// allowing many files. An empty list goes back to the main menu, any other to the list editor.
MakeNewListNext makeNewList(RecordsList& list, RecordsAccess& access);

// What Verify found of an entry's file.
enum class EntryCheck { NotChecked, Found, Missing, CheckFailed };

// Whether a file is at a path: Found, Missing (nothing there, or a folder on the way is not one), or
// CheckFailed when the test itself could not be made (errorText says why).
struct FileLook {
    EntryCheck check = EntryCheck::NotChecked;
    std::string errorText;
};
FileLook lookForFile(FileSystem& files, const std::string& path);
// "An error occurred while attempting to verify file " + path + ":  " + the error text.
std::string verifyFailedMessage(const std::string& path, const std::string& errorText);

// What the editor's Exit leads to.
struct ListExitDecision {
    bool leave = false;  // false: the editor stays open
    // When leaving: the Teacher Options Records file (entry 0, or the games' Records file when the list
    // is empty) and its title. The screen then runs the Teacher Options file check and the access check.
    std::string recordsPath;
    std::string recordsTitle;
};

// One line of the editor's display: the path, or the title under it (underlined; "(Untitled)" when
// empty). A click on either line of an entry selects that entry.
struct ListDisplayLine {
    int entry = 0;
    bool isTitle = false;
    std::string text;
};

// Writes the list as a List file, replacing the file whole: the old file stays as it was until the new
// one is complete on disk. An existing file is held under its write lock meanwhile, so a file that may
// not be written (read-only) is refused before anything is written. openFailure tells that the file could
// not be opened (rather than written).
struct ListSaveResult {
    FileStatus status;
    bool openFailure = false;
};
ListSaveResult saveListFile(FileSystem& files, const std::string& path, const RecordsList& list);

// The lines of a List file for the given entries: path then title, each ended by CR LF.
std::vector<std::uint8_t> listFileBytes(const RecordsList& list);

// The list editor of Teacher Options, without widgets: the working list (which it changes in place), the
// selection, move mode and what each button does. Questions and messages go through the access's
// Dialogs; files through its FileSystem.
class ListEditor {
public:
    ListEditor(RecordsList& list, RecordsAccess& access);

    const RecordsList& list() const { return list_; }
    std::vector<ListDisplayLine> displayLines() const;

    // Button states.
    bool saveEnabled() const { return !list_.empty(); }
    bool verifyEnabled() const { return !list_.empty(); }
    bool addEnabled() const { return list_.size() < RecordsList::kMaxIndex + 1; }
    bool replaceEnabled() const { return selected_ >= 0 && !moving_; }
    bool moveEnabled() const { return selected_ >= 0 && !moving_; }
    bool deleteEnabled() const { return selected_ >= 0 && !moving_; }

    // -1 when none.
    int selected() const { return selected_; }
    // A click on an entry's path or title selects it (a previous selection is cleared); an index outside
    // the list clears the selection, as a click on the background does.
    void select(int entry);
    void clearSelection() { selected_ = -1; }
    // Backspace presses Delete when an entry is selected; true when it did.
    bool backspace();

    // "&Add": one file through the dialog loop. Clears the selection first.
    void add();
    // "&Delete": the entries after the selected one move up one place.
    void deleteSelected();
    // "&Replace": the selected entry becomes the chosen Records file with the title of its record 1.
    // Cancel, or a file whose title cannot be read, changes nothing. True when it was replaced.
    bool replaceSelected();

    // "&Move": move mode starts (with an entry selected); the screen shows the move prompts.
    void startMove();
    bool moving() const { return moving_; }
    // "&Cancel Move": leaves move mode, the selection kept.
    void cancelMove() { moving_ = false; }
    // The target positions of a click in move mode: a path takes that entry's place; a title puts the
    // selected entry just below that entry's title, whichever way it moves (taking the place after it
    // when it moves up, that entry's own place when it moves down, as the entries between close up).
    static int targetOfPathClick(int entry) { return entry; }
    int targetOfTitleClick(int entry) const { return entry < selected_ ? entry + 1 : entry; }
    // A click on the background: the entry whose path line is vertically nearest to y, searched from the
    // top while the distance decreases. pathLineY holds the y of each entry's path line, in order.
    static int targetOfBackgroundClick(const std::vector<int>& pathLineY, int y);
    // Moves the selected entry to the target (beyond the last: the last position): the entries between
    // move one place toward the gap. Leaves move mode and clears the selection. The list is marked changed
    // unless the target is the entry's own place.
    void moveSelectedTo(int target);

    // "&Verify": each missing file is reported in an OK box and marked; entry 0 that is read-only is
    // announced. "All files named in this list were found." when none was missing. A failing test is
    // reported and ends the check. Clears the selection first.
    std::vector<EntryCheck> verify();
    // The marks of the last Verify, one per entry (NotChecked after any change).
    const std::vector<EntryCheck>& marks() const { return marks_; }

    // "&Save": asks for the file (the list's file name preset) and writes it whole. Cancel does nothing.
    // True when saved: the changed flag is cleared and the saved message shown.
    bool save();

    // "&Help": the help texts (list_texts::kHelpTexts) take the place of the list until their OK.
    void showHelp() {
        clearSelection();
        helpShown_ = true;
    }
    void closeHelp() { helpShown_ = false; }
    bool helpShown() const { return helpShown_; }

    // "&Exit": a list whose first file is gone stays open with the message; unsaved changes are asked
    // about first ("Changes Not Saved", Cancel stays). gamesRecordsPath/Title: the games' Records file,
    // which Teacher Options takes when the list is empty.
    ListExitDecision exit(const std::string& gamesRecordsPath, const std::string& gamesRecordsTitle);

private:
    void setEntries(const std::vector<RecordsList::Entry>& entries);
    std::vector<RecordsList::Entry> entries() const;
    void listChanged();
    void message(const std::string& text, DialogIcon icon = DialogIcon::None);

    RecordsList& list_;
    RecordsAccess& access_;
    int selected_ = -1;
    bool moving_ = false;
    bool helpShown_ = false;
    std::vector<EntryCheck> marks_;
};

}  // namespace quorvane
