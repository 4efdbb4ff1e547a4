/*
 * Runs the Teacher Options work on lists of Records files: the add dialog loop, writing a List
 * file, and the ListEditor's buttons. The editor changes the caller's RecordsList in place. Each
 * edit copies the entries out, changes the copy and rebuilds the list through setEntries;
 * listChanged then sets the changed flag and resets the Verify marks. Messages and questions go
 * through the Dialogs of the RecordsAccess, and file tests and writes go through its FileSystem.
 */
#include "records/ListEditing.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "records/ListFile.h"
#include "records/RecordsFileChecks.h"

namespace quorvane {

namespace {

// Only ASCII letters are lowered; every other byte, including those of UTF-8 sequences, passes
// unchanged.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void notice(Dialogs& dialogs, const std::string& text, DialogIcon icon = DialogIcon::None) {
    dialogs.message(text, list_texts::kMessageTitle, DialogButtons::Ok, icon);
}

}  // namespace

std::string addDialogTitle(const RecordsList& list) {
    if (list.empty()) return "Select a Records File or List File";
    // With lastIndex 2 the title reads "Last of 3 files:  " followed by the third path.
    if (list.lastIndex() == 0) return "Last file:  " + list.entry(0).path;
    return "Last of " + std::to_string(list.lastIndex() + 1) +
           " files:  " + list.entry(list.lastIndex()).path;
}

int addFilesToList(RecordsList& list, bool allowMany, RecordsAccess& access) {
    Dialogs& dialogs = access.dialogs();
    const int before = list.size();
    // A list that is already full when called skips the dialog and goes straight to the notice
    // below.
    while (!list.full()) {
        std::optional<std::string> chosen =
            dialogs.openFile(addDialogTitle(list), list_texts::kAddFilter, "");
        if (!chosen || chosen->empty()) break;
        const std::string& path = *chosen;
        const std::string lower = lowerCase(path);
        // The test is on the last three characters of the lowered name, so "A.ZOG" and "a.zog"
        // both count as Records files.
        if (endsWith(lower, "zog")) {
            const TitleRead title = readRecordsTitle(access, path, false);
            if (!title.ok) continue;  // the access has reported why
            list.append(path, title.title);
        } else if (endsWith(lower, "zox")) {
            const int had = list.size();
            const ListReadResult read = readListFile(access.files(), path, list);
            if (!read.ok) {
                notice(dialogs, read.message);
                if (list.size() != had) list.changed = true;  // the entries read before the failure stay
                continue;
            }
            list.listFileName = path;
        } else {
            notice(dialogs, "File " + path + " is neither a Records file (.zog) nor a List file (.zox).");
            continue;
        }
        list.changed = true;
        // With allowMany false, one taken file ends the loop; a rejected file does not, since it
        // continues above.
        if (!allowMany) break;
    }
    if (list.full()) {
        notice(dialogs, "Your list has the maximum number (" + std::to_string(RecordsList::kMaxIndex + 1) +
                            ") " + "of files on it.");
    }
    // A List file can add several entries in one pass, so this count may exceed the number of
    // dialogs answered.
    return list.size() - before;
}

MakeNewListNext makeNewList(RecordsList& list, RecordsAccess& access) {
    list.clear();
    // changed is cleared before the loop, so afterwards it is true only if a file was taken.
    list.changed = false;
    addFilesToList(list, true, access);
    return list.empty() ? MakeNewListNext::MainMenu : MakeNewListNext::EditSave;
}

std::vector<std::uint8_t> listFileBytes(const RecordsList& list) {
    std::string text;
    for (int i = 0; i <= list.lastIndex(); ++i) {
        // Two entries give four lines: path 1, title 1, path 2, title 2, with the bytes of the
        // texts written as they are.
        text += list.entry(i).path + "\r\n";
        text += list.entry(i).title + "\r\n";
    }
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

ListSaveResult saveListFile(FileSystem& files, const std::string& path, const RecordsList& list) {
    // An existing file is held under its write lock while it is replaced, so a file this user may not
    // write, or one another station is writing, refuses the save before anything is written.
    std::unique_ptr<RandomAccessFile> held;
    if (files.exists(path)) {
        OpenResult opened = files.open(path, OpenMode::ExclusiveWrite);
        // Where the file system cannot lock, a plain write open still tests that the file may be
        // written.
        if (opened.status.failure == FileFailure::LockingUnsupported)
            opened = files.open(path, OpenMode::PlainWrite);
        // openFailure is true here, and nothing has been written.
        if (!opened.status.ok()) return {opened.status, true};
        held = std::move(opened.file);
    }
    const std::vector<std::uint8_t> bytes = listFileBytes(list);
    // A path that does not exist yet is written without a held handle.
    const FileStatus written = files.replaceFile(path, bytes);
    if (held) held->close();
    return {written, false};
}

ListEditor::ListEditor(RecordsList& list, RecordsAccess& access) : list_(list), access_(access) {
    // One mark per entry, each NotChecked until Verify runs.
    marks_.assign(static_cast<std::size_t>(list_.size()), EntryCheck::NotChecked);
}

std::vector<ListDisplayLine> ListEditor::displayLines() const {
    std::vector<ListDisplayLine> lines;
    for (int i = 0; i <= list_.lastIndex(); ++i) {
        const RecordsList::Entry& e = list_.entry(i);
        lines.push_back({i, false, e.path});
        lines.push_back({i, true, e.title.empty() ? std::string(list_texts::kUntitled) : e.title});
    }
    return lines;
}

void ListEditor::select(int entry) {
    // Any index outside 0..lastIndex, -1 included, clears the selection.
    selected_ = entry >= 0 && entry <= list_.lastIndex() ? entry : -1;
}

bool ListEditor::backspace() {
    // Backspace does nothing in move mode, where Delete is also disabled.
    if (selected_ < 0 || moving_) return false;
    deleteSelected();
    return true;
}

std::vector<RecordsList::Entry> ListEditor::entries() const {
    std::vector<RecordsList::Entry> all;
    for (int i = 0; i <= list_.lastIndex(); ++i)
        all.push_back(list_.entry(i));
    return all;
}

void ListEditor::setEntries(const std::vector<RecordsList::Entry>& all) {
    // The file name and the changed flag are kept across the rebuild; callers that change the
    // entries mark it through listChanged.
    const std::string fileName = list_.listFileName;
    const bool changed = list_.changed;
    list_.clear();
    for (const auto& e : all)
        list_.append(e.path, e.title);
    list_.listFileName = fileName;
    list_.changed = changed;
}

void ListEditor::listChanged() {
    list_.changed = true;
    // Marks follow entry indexes, which an edit can shift, so the last Verify no longer applies.
    marks_.assign(static_cast<std::size_t>(list_.size()), EntryCheck::NotChecked);
}

void ListEditor::message(const std::string& text, DialogIcon icon) {
    notice(access_.dialogs(), text, icon);
}

void ListEditor::add() {
    clearSelection();
    const int before = list_.size();
    const bool wasChanged = list_.changed;
    addFilesToList(list_, false, access_);
    // A Cancel that took nothing leaves both the changed flag and the Verify marks as they were.
    if (list_.size() != before || list_.changed != wasChanged) listChanged();
}

void ListEditor::deleteSelected() {
    if (selected_ < 0 || selected_ > list_.lastIndex()) return;
    std::vector<RecordsList::Entry> all = entries();
    all.erase(all.begin() + selected_);
    setEntries(all);
    clearSelection();
    listChanged();
}

bool ListEditor::replaceSelected() {
    if (selected_ < 0 || selected_ > list_.lastIndex()) return false;
    std::optional<std::string> chosen =
        access_.dialogs().openFile(list_texts::kReplaceTitle, list_texts::kRecordsFilter, "");
    if (!chosen || chosen->empty()) return false;
    const TitleRead title = readRecordsTitle(access_, *chosen, false);
    if (!title.ok) return false;
    std::vector<RecordsList::Entry> all = entries();
    // The entry keeps its place; only its path and title change.
    all[static_cast<std::size_t>(selected_)] = {*chosen, title.title};
    setEntries(all);
    listChanged();
    return true;
}

void ListEditor::startMove() {
    if (selected_ >= 0) moving_ = true;
}

int ListEditor::targetOfBackgroundClick(const std::vector<int>& pathLineY, int y) {
    if (pathLineY.empty()) return 0;
    // Example: path lines at y 10, 40 and 70 and a click at 50 give distances 40, then 10, then
    // 20. Since 20 is not smaller, the search stops at entry 1. A tie keeps the earlier entry.
    int best = 0;
    long bestDistance = std::labs(static_cast<long>(pathLineY[0]) - y);
    for (std::size_t i = 1; i < pathLineY.size(); ++i) {
        const long distance = std::labs(static_cast<long>(pathLineY[i]) - y);
        if (distance >= bestDistance) break;
        bestDistance = distance;
        best = static_cast<int>(i);
    }
    return best;
}

void ListEditor::moveSelectedTo(int target) {
    // The selection is read before it is cleared below. A call outside move mode still moves the
    // selected entry.
    const int from = selected_;
    moving_ = false;
    clearSelection();
    if (from < 0 || from > list_.lastIndex()) return;
    // A target beyond the list, say 99 with lastIndex 3, becomes 3.
    target = std::clamp(target, 0, list_.lastIndex());
    if (target == from) return;
    std::vector<RecordsList::Entry> all = entries();
    const RecordsList::Entry moved = all[static_cast<std::size_t>(from)];
    // Example: moving the last of A B C D from 3 to 1 copies C into 3 and B into 2, then D into 1,
    // giving A D B C.
    if (target < from) {
        for (int i = from; i > target; --i)
            all[static_cast<std::size_t>(i)] = all[static_cast<std::size_t>(i - 1)];
    } else {
        for (int i = from; i < target; ++i)
            all[static_cast<std::size_t>(i)] = all[static_cast<std::size_t>(i + 1)];
    }
    all[static_cast<std::size_t>(target)] = moved;
    setEntries(all);
    listChanged();
}

FileLook lookForFile(FileSystem& files, const std::string& path) {
    if (files.exists(path)) return {EntryCheck::Found, {}};
    // Not there as a file: a name that leads nowhere is missing; a test that cannot be made (no right to
    // look into a folder, say) is an error.
    const LengthResult looked = files.length(path);
    // A length that succeeds where exists said no still counts as no file at the path, and so does
    // an empty path.
    const bool missing = looked.status.ok() || looked.status.failure == FileFailure::NotFound ||
                         looked.status.code == ENOTDIR || path.empty();
    if (missing) return {EntryCheck::Missing, {}};
    return {EntryCheck::CheckFailed, looked.status.text};
}

std::string verifyFailedMessage(const std::string& path, const std::string& errorText) {
    return "An error occurred while attempting to verify file " + path + ":  " + errorText;
}

std::vector<EntryCheck> ListEditor::verify() {
    clearSelection();
    FileSystem& files = access_.files();
    // Marks are reset first, so the entries after a failed test stay NotChecked.
    marks_.assign(static_cast<std::size_t>(list_.size()), EntryCheck::NotChecked);
    bool anyMissing = false;
    for (int i = 0; i <= list_.lastIndex(); ++i) {
        const std::string& path = list_.entry(i).path;
        auto& mark = marks_[static_cast<std::size_t>(i)];
        const FileLook look = lookForFile(files, path);
        if (look.check == EntryCheck::Found) {
            mark = EntryCheck::Found;
            // Only entry 0 is tested for read-only: record scoring games are saved in the first
            // file on a list.
            if (i == 0 && files.isReadOnly(path)) {
                message(
                    "File " + path +
                    " is marked \"Read Only\".  You will not be able to save record scoring games in it.");
            }
            continue;
        }
        if (look.check == EntryCheck::CheckFailed) {
            mark = EntryCheck::CheckFailed;
            message(verifyFailedMessage(path, look.errorText));
            // A failed test ends Verify without the all-found message.
            return marks_;
        }
        mark = EntryCheck::Missing;
        anyMissing = true;
        // Each missing entry gets its own message, numbered from 1.
        message("List entry #" + std::to_string(i + 1) + " is incorrect:  file " + path + " was not found.");
    }
    if (!anyMissing) message(list_texts::kAllFound);
    return marks_;
}

bool ListEditor::save() {
    clearSelection();
    std::optional<std::string> chosen =
        access_.dialogs().saveFile(list_texts::kSaveTitle, list_texts::kListFilter, list_.listFileName);
    if (!chosen || chosen->empty()) return false;
    const std::string& path = *chosen;
    const ListSaveResult saved = saveListFile(access_.files(), path, list_);
    // When the open failed, the list keeps its old file name.
    if (saved.openFailure) {
        message("File " + path + " could not be opened:  " + saved.status.text);
        return false;
    }
    list_.listFileName = path;
    // A failed write still leaves this path as the list's file name, and changed stays set.
    if (!saved.status.ok()) {
        message("File " + path + " could not be written:  " + saved.status.text);
        return false;
    }
    list_.changed = false;
    message("Your list has been saved in file \"" + path + "\".");
    return true;
}

ListExitDecision ListEditor::exit(const std::string& gamesRecordsPath, const std::string& gamesRecordsTitle) {
    clearSelection();
    moving_ = false;
    ListExitDecision decision;
    // A missing first file keeps the editor open before any question about unsaved changes is
    // asked.
    if (!list_.empty() && !access_.files().exists(list_.entry(0).path)) {
        message("File " + list_.entry(0).path + " was not found.", DialogIcon::Critical);
        return decision;
    }
    if (list_.changed) {
        const DialogAnswer answer =
            access_.dialogs().message(list_texts::kChangesNotSaved, list_texts::kChangesNotSavedTitle,
                                      DialogButtons::OkCancelDefaultCancel, DialogIcon::Question);
        if (answer != DialogAnswer::Ok) return decision;
    }
    decision.leave = true;
    // An empty list hands Teacher Options the games' Records file instead of a list entry.
    if (list_.empty()) {
        decision.recordsPath = gamesRecordsPath;
        decision.recordsTitle = gamesRecordsTitle;
    } else {
        decision.recordsPath = list_.entry(0).path;
        decision.recordsTitle = list_.entry(0).title;
    }
    return decision;
}

}  // namespace quorvane
