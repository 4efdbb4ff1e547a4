/*
 * Shows one section of the Teacher Options Records file as ranked rows and carries out the
 * teacher's actions on it. showAfresh reads the section's index into shown_, rebuilds the rows and
 * clears the selection, and each action ends by calling it again through afresh(). The selection
 * is an array of flags indexed by rank minus one. Writing actions check access first, then pass
 * the index they were based on to the records layer, which answers ChangedElsewhere when the disk
 * no longer matches. Copy and paste meet in the shared holding area, matched by sectionKey.
 */
#include "teacher/OTSeeRecsModel.h"

#include <memory>

#include "records/FileSettingsChange.h"
#include "records/SectionComparison.h"
#include "records/SectionInvariants.h"
#include "records/TamperCode.h"
#include "teacher/TextLength.h"
#include "teacher/VisitAccess.h"

namespace quorvane {

namespace {

void showOk(TeacherContext& context, const std::string& text, const std::string& title = "") {
    context.dialogs().message(text, title, DialogButtons::Ok, DialogIcon::None);
}

}  // namespace

// Path, title and read-only flag are taken once, so this screen keeps to the file that was chosen
// when it opened.
OTSeeRecsModel::OTSeeRecsModel(TeacherContext& context, HoldingArea& holding, RecordsSection section)
    : context_(context),
      holding_(holding),
      section_(section),
      path_(context.teacherFile().path),
      title_(context.teacherFile().title),
      readOnly_(context.teacherFile().readOnly) {}

std::string OTSeeRecsModel::caption() const {
    return isZogletsSection(section_) ? "Zoglets Record Scores" : "Tracker Record Scores";
}

std::string OTSeeRecsModel::levelLabel() const {
    const bool novice =
        section_ == RecordsSection::ZogletsNovice || section_ == RecordsSection::TrackerNovice;
    return novice ? "Novice Game" : "Expert Game";
}

std::string OTSeeRecsModel::fileLabel() const {
    return "Records file name: " + path_;
}

bool OTSeeRecsModel::fileLabelCentred() const {
    return characterCount(fileLabel()) < 81;
}

std::string OTSeeRecsModel::titleLabel() const {
    return title_.empty() ? "(no title given yet)" : title_;
}

std::string OTSeeRecsModel::sectionKey() const {
    // The two labels are joined with no separator, for example "Zoglets Record ScoresNovice Game".
    // The key is only compared, never shown.
    return caption() + levelLabel();
}

bool OTSeeRecsModel::showAfresh() {
    // Selection and rows are cleared before the read, so a failed read leaves an empty table with
    // nothing selected.
    clearSelection();
    rows_.clear();
    std::unique_ptr<RandomAccessFile> file;
    if (context_.access.openRecordsShared(path_, file) != 0) return false;
    SectionIndex index;
    if (context_.access.readSectionIndex(path_, *file, indexRecordOf(section_), index) != 0) return false;
    file->close();
    // shown_ changes only after a successful read.
    shown_ = index;
    // A damaged index (a file changed outside the program) shows no rows rather than slots that do not exist.
    if (!hasUsableRanking(shown_)) return true;
    // slotAtRank maps a rank to its storage slot. Each row keeps both values, so score, name and
    // date come from the slot while the table is ordered by rank.
    for (int rank = 1; rank <= shown_.count; ++rank) {
        const int slot = shown_.slotAtRank(rank);
        rows_.push_back(
            {rank, slot, shown_.scoreOfSlot(slot), shown_.nameOfSlot(slot), shown_.dateOfSlot(slot)});
    }
    return true;
}

bool OTSeeRecsModel::anyDateShown() const {
    for (const Row& row : rows_) {
        if (!trimBlanks(row.date).empty()) return true;
    }
    return false;
}

void OTSeeRecsModel::toggle(int rank) {
    // Ranks past the shown rows, and any click while editing, are ignored.
    if (rank < 1 || rank > static_cast<int>(rows_.size()) || editing_) return;
    auto& flag = selected_[static_cast<std::size_t>(rank - 1)];
    flag = !flag;
}

void OTSeeRecsModel::clearSelection() {
    selected_.fill(false);
}

// The bound here is kSlots rather than the row count; selectedRanks limits itself to the shown
// rows.
bool OTSeeRecsModel::isSelected(int rank) const {
    return rank >= 1 && rank <= SectionIndex::kSlots && selected_[static_cast<std::size_t>(rank - 1)];
}

int OTSeeRecsModel::selectedCount() const {
    return static_cast<int>(selectedRanks().size());
}

std::vector<int> OTSeeRecsModel::selectedRanks() const {
    std::vector<int> ranks;
    for (int rank = 1; rank <= static_cast<int>(rows_.size()); ++rank) {
        if (isSelected(rank)) ranks.push_back(rank);
    }
    return ranks;
}

bool OTSeeRecsModel::pasteEnabled() const {
    return !holding_.empty() && holding_.sectionKey() == sectionKey() && !readOnly_ && !editing_;
}

TeacherStep OTSeeRecsModel::afresh() {
    return showAfresh() ? stay() : goTo(TeacherScreen::Close);
}

TeacherStep OTSeeRecsModel::changedElsewhere() {
    showOk(context_, kSectionChangedMessage);
    return afresh();
}

TeacherStep OTSeeRecsModel::seeReplay() {
    if (!seeReplayEnabled()) return stay();
    // shown_ goes along so the records layer can tell whether the section changed since it was
    // shown.
    const RankedGamesRead read = readRankedGames(context_.access, path_, section_, shown_, selectedRanks());
    if (read.outcome == RankedGamesRead::Outcome::ChangedElsewhere) return changedElsewhere();
    if (read.outcome == RankedGamesRead::Outcome::Failed) return afresh();
    // Both queues are emptied first, so a replay screen never receives games from an earlier See
    // Replay.
    zogletsQueue_ = {};
    trackerQueue_ = {};
    for (const HeldGame& game : read.games) {
        if (const auto* glob = std::get_if<GlobGameRecord>(&game.game)) {
            // A game that fails the tamper test is announced but still queued.
            if (!passesTamperTest(*glob)) {
                showOk(context_, "Record " + game.name + " appears to have been changed since it was saved.",
                       "Zoglets Records");
            }
            zogletsQueue_.add(*glob, game.name);
        } else {
            trackerQueue_.add(std::get<TrackerGameRecord>(game.game), game.name);
        }
    }
    if (read.outcome == RankedGamesRead::Outcome::Moved) {
        // Moved is known only after the queues are filled, so they are emptied again and no
        // partial queue reaches a replay screen.
        zogletsQueue_ = {};
        trackerQueue_ = {};
        showOk(context_, movedRecordMessage(read.movedRank), "Records");
        return afresh();
    }
    return goTo(isZogletsSection(section_) ? TeacherScreen::ZogletsReplay : TeacherScreen::TrackerReplay);
}

bool OTSeeRecsModel::beginEdit() {
    if (!changeEnabled()) return false;
    editing_ = true;
    // The snapshot holds the index for the whole edit, so the names and dates shown, and the check
    // made at the write, all come from the table as it stood when the edit began.
    snapshot_ = shown_;
    editRanks_ = selectedRanks();
    editAt_ = 0;
    edits_.clear();
    showEditRank();
    return true;
}

int OTSeeRecsModel::editRank() const {
    // Valid because beginEdit needs at least one selected rank and ends editing before editAt_
    // passes the last rank.
    return editing_ ? editRanks_[editAt_] : 0;
}

void OTSeeRecsModel::showEditRank() {
    const int slot = snapshot_.slotAtRank(editRank());
    setNameText(trimBlanks(snapshot_.nameOfSlot(slot)));
    setDateText(trimBlanks(snapshot_.dateOfSlot(slot)));
}

std::string OTSeeRecsModel::nameLabel() const {
    return "Name #" + std::to_string(editRank()) + ":  (limit is 30 characters)";
}

std::string OTSeeRecsModel::dateLabel() const {
    return "Date #" + std::to_string(editRank()) + ":  (limit is 10 characters)";
}

void OTSeeRecsModel::setNameText(const std::string& text) {
    nameText_ = firstCharacters(text, kNameLimit);
}

void OTSeeRecsModel::setDateText(const std::string& text) {
    dateText_ = firstCharacters(text, kDateLimit);
}

bool OTSeeRecsModel::editOkEnabled() const {
    return editing_ && !trimBlanks(nameText_).empty();
}

TeacherStep OTSeeRecsModel::confirmEdit() {
    if (!editOkEnabled()) return stay();
    // The name is trimmed; the date is kept as typed, already cut to 10 characters.
    edits_.push_back({editRank(), trimBlanks(nameText_), dateText_});
    // With ranks 2 and 5 selected, the first OK keeps rank 2 and shows rank 5; the second brings
    // editAt_ to 2, which equals the size, so both edits are written.
    if (++editAt_ < editRanks_.size()) {
        showEditRank();
        return stay();
    }
    // Editing ends before the access check, so a refused check leaves no edit open.
    editing_ = false;
    const AccessAnswer access = checkVisitAccess(context_, AccessCheck::Regular);
    if (access != AccessAnswer::Allowed) return stepWithoutAccess(access);
    const SectionChangeOutcome outcome =
        changeNamesAndDates(context_.access, path_, section_, snapshot_, edits_);
    if (outcome == SectionChangeOutcome::ChangedElsewhere) return changedElsewhere();
    return afresh();
}

void OTSeeRecsModel::cancelEdit() {
    editing_ = false;
    edits_.clear();
}

TeacherStep OTSeeRecsModel::deleteSelected() {
    if (!deleteEnabled()) return stay();
    const int k = selectedCount();
    // k of 1 reads "1 record permanently"; k of 3 reads "3 records permanently".
    const std::string text =
        "You are about to delete " + std::to_string(k) + " record" + (k == 1 ? " " : "s ") + "permanently.";
    // Only an explicit OK goes on; Cancel is the default button.
    if (context_.dialogs().message(text, "Warning", DialogButtons::OkCancelDefaultCancel,
                                   DialogIcon::Warning) != DialogAnswer::Ok) {
        return stay();
    }
    const AccessAnswer access = checkVisitAccess(context_, AccessCheck::Regular);
    if (access != AccessAnswer::Allowed) return stepWithoutAccess(access);
    const SectionChangeOutcome outcome =
        deleteRankedGames(context_.access, path_, section_, shown_, selected_);
    if (outcome == SectionChangeOutcome::ChangedElsewhere) return changedElsewhere();
    return afresh();
}

std::string OTSeeRecsModel::copiedMessage(int k) const {
    const std::string start =
        k == 1 ? "A copy of one record has" : "Copies of " + std::to_string(k) + " records have";
    return start + " been placed in a holding area.  " + "Now choose the " + caption() + " " + levelLabel() +
           " records display for another records file, " + "and click the Paste button there.";
}

TeacherStep OTSeeRecsModel::copySelected() {
    if (!copyEnabled()) return stay();
    // The holding area is emptied before the read, so a copy that fails leaves it empty rather
    // than holding older records.
    holding_.clear();
    RankedGamesRead read = readRankedGames(context_.access, path_, section_, shown_, selectedRanks());
    switch (read.outcome) {
        case RankedGamesRead::Outcome::ChangedElsewhere:
            return changedElsewhere();
        case RankedGamesRead::Outcome::Moved:
            showOk(context_, movedRecordMessage(read.movedRank), "Records");
            return afresh();
        case RankedGamesRead::Outcome::Failed:
            // Unlike seeReplay, a failed read here goes to the welcome screen.
            return goTo(TeacherScreen::Welcome);
        case RankedGamesRead::Outcome::Done:
            break;
    }
    const int k = static_cast<int>(read.games.size());
    // The section key goes with the games, so Paste is offered only in the same kind of section.
    holding_.hold(std::move(read.games), sectionKey());
    showOk(context_, copiedMessage(k));
    return afresh();
}

TeacherStep OTSeeRecsModel::paste() {
    if (!pasteEnabled()) return stay();
    const AccessAnswer access = checkVisitAccess(context_, AccessCheck::Regular);
    if (access != AccessAnswer::Allowed) return stepWithoutAccess(access);
    const PasteResult result = pasteGames(context_.access, path_, section_, shown_, holding_.games());
    if (result.outcome == SectionChangeOutcome::ChangedElsewhere) return changedElsewhere();
    if (result.outcome == SectionChangeOutcome::Done) {
        for (std::size_t j = 0; j < result.status.size(); ++j) {
            // j is the game's position in the holding area, reported counting from 1.
            if (result.status[j] == PasteResult::Status::NotAdded)
                showOk(context_, "Record " + std::to_string(j + 1) + " was not added successfully.");
        }
        const int notQualified = result.count(PasteResult::Status::NotQualified);
        // The count of games that did not qualify is given together with the number held.
        if (notQualified > 0) showOk(context_, notQualifiedMessage(notQualified, holding_.count()));
    }
    return afresh();
}

}  // namespace quorvane
