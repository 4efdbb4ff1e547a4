#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/common/ReplayQueue.h"
#include "records/GlobGameRecord.h"
#include "records/RecordsSection.h"
#include "records/SectionIndex.h"
#include "records/SectionMaintenance.h"
#include "records/TrackerGameRecord.h"
#include "teacher/HoldingArea.h"
#include "teacher/TeacherContext.h"
#include "teacher/TeacherScreen.h"

namespace quorvane {

// OTSeeRecs: one section of the Teacher Options Records file as a ranked table, in which a teacher
// selects records to replay, rename or re-date, delete, or copy into the holding area, and pastes the
// holding area's records into the section. Every change checks the password again and is optimistic:
// it is dropped, with kSectionChangedMessage and the fresh table, when the section on disk is no longer
// the one shown. A read-only file offers only See Replay and Copy.
class OTSeeRecsModel {
public:
    struct Row {
        int rank = 0;
        int slot = 0;
        int score = 0;
        std::string name;  // trailing blanks removed
        std::string date;
        bool operator==(const Row&) const = default;
    };

    static constexpr const char* kNoScores = "No scores have been recorded yet.";
    static constexpr const char* kSelectHint = "Select one or more records, then click one of the buttons.";
    static constexpr const char* kDeselectHint = "To de-select a selected record, click on it a second time.";
    static constexpr const char* kEditHint = "Make changes here.  (Click in a box to change it.)";
    static constexpr std::size_t kNameLimit = 30;
    static constexpr std::size_t kDateLimit = 10;

    // The section of the Teacher Options file (its path, title and read-only flag as the screen opens).
    OTSeeRecsModel(TeacherContext& context, HoldingArea& holding, RecordsSection section);

    RecordsSection section() const { return section_; }
    // The window caption and the title label: "Zoglets Record Scores" or "Tracker Record Scores".
    std::string caption() const;
    // "Novice Game" or "Expert Game".
    std::string levelLabel() const;
    // "Records file name: " and the path, centred while shorter than 81 characters.
    std::string fileLabel() const;
    bool fileLabelCentred() const;
    // The file's title, or "(no title given yet)".
    std::string titleLabel() const;
    // What kind of section is shown (the title label followed by the level label); Paste needs the
    // holding area's key to be this one.
    std::string sectionKey() const;
    bool readOnly() const { return readOnly_; }

    // Reads the section through a shared open and shows it: the selection cleared. False when the file
    // cannot be read: the screen closes. On opening, on every activation and after every action.
    bool showAfresh();
    const SectionIndex& shownIndex() const { return shown_; }
    // Ranks 1..count, best first; none when the section is empty (kNoScores is shown).
    const std::vector<Row>& rows() const { return rows_; }
    bool noScores() const { return shown_.count == 0; }
    // Whether any shown date is not blank (the date column is then as wide as "12-22-2000").
    bool anyDateShown() const;

    // Clicking a row (its score, name or non-blank date) toggles its rank; a click on the background
    // away from the rows clears the selection.
    void toggle(int rank);
    void clearSelection();
    bool isSelected(int rank) const;
    int selectedCount() const;
    std::vector<int> selectedRanks() const;

    bool seeReplayEnabled() const { return selectedCount() > 0 && !editing_; }
    bool copyEnabled() const { return selectedCount() > 0 && !editing_; }
    bool changeEnabled() const { return selectedCount() > 0 && !readOnly_ && !editing_; }
    bool deleteEnabled() const { return selectedCount() > 0 && !readOnly_ && !editing_; }
    bool pasteEnabled() const;

    // See Replay: the selected games, checked against the section shown, go into a replay queue in rank
    // order (a changed Zoglets game is announced and replayed all the same). ZogletsReplay or
    // TrackerReplay, whose screens take zogletsQueue() or trackerQueue(); Stay (with the fresh table)
    // when the section changed or a game was moved; Close when the file cannot be read.
    TeacherStep seeReplay();
    const ReplayQueue<GlobGameRecord>& zogletsQueue() const { return zogletsQueue_; }
    const ReplayQueue<TrackerGameRecord>& trackerQueue() const { return trackerQueue_; }

    // Change Name or Date: the selected ranks one after another in boxes of 30 and 10 characters; the
    // action buttons and hints are hidden meanwhile. False when it is not offered.
    bool beginEdit();
    bool editing() const { return editing_; }
    int editRank() const;
    // "Name #2:  (limit is 30 characters)" and "Date #2:  (limit is 10 characters)".
    std::string nameLabel() const;
    std::string dateLabel() const;
    const std::string& nameText() const { return nameText_; }
    const std::string& dateText() const { return dateText_; }
    // What the boxes hold (cut to their limits).
    void setNameText(const std::string& text);
    void setDateText(const std::string& text);
    // Only while the name is not empty or all blanks.
    bool editOkEnabled() const;
    // OK: keeps this rank's name and date and shows the next selected rank; after the last, writes them.
    TeacherStep confirmEdit();
    // Cancel: nothing is written.
    void cancelEdit();

    // Delete: after the Warning box, the selected games leave the section (all of them: the section is
    // emptied and its dates stay).
    TeacherStep deleteSelected();
    // Copy to Another File: the selected games, checked against the section shown, replace the holding
    // area's records; the OK box then says where to paste them. The welcome screen when the file
    // cannot be read.
    TeacherStep copySelected();
    // Paste from Another File: the holding area's records that qualify go into the section; those that
    // do not are counted in an OK box. The holding area stays as it is.
    TeacherStep paste();
    // The window button: OTMainMenu.
    TeacherStep close() { return goTo(TeacherScreen::MainMenu); }

    // The OK box after a copy of k records.
    std::string copiedMessage(int k) const;

private:
    TeacherStep afresh();
    TeacherStep changedElsewhere();
    void showEditRank();

    TeacherContext& context_;
    HoldingArea& holding_;
    RecordsSection section_;
    std::string path_;
    std::string title_;
    bool readOnly_ = false;

    SectionIndex shown_;
    std::vector<Row> rows_;
    std::array<bool, SectionIndex::kSlots> selected_{};

    bool editing_ = false;
    SectionIndex snapshot_;
    std::vector<int> editRanks_;
    std::size_t editAt_ = 0;
    std::vector<NameDateEdit> edits_;
    std::string nameText_;
    std::string dateText_;

    ReplayQueue<GlobGameRecord> zogletsQueue_;
    ReplayQueue<TrackerGameRecord> trackerQueue_;
};

}  // namespace quorvane
