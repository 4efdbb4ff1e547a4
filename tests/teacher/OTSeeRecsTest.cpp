// The records screen of Teacher Options through its model: the table, the optimistic check against
// real processes, Change Name or Date, Delete, Copy and Paste with the holding area, See Replay.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "TeacherTestSupport.h"
#include "platform/posix/testing/FaultyFileSystem.h"
#include "records/SectionComparison.h"
#include "records/SectionMaintenance.h"
#include "records/TamperCode.h"
#include "teacher/OTSeeRecsModel.h"

namespace quorvane {
namespace {

using namespace teacher_testing;
using testing_support::readAll;

// Exercises OTSeeRecsModel directly on records files in a temporary folder, with scripted dialogs
// that answer each message box in turn. A test opens a model, which draws the table with
// showAfresh, selects ranks with toggle, and calls an action such as deleteSelected, copySelected,
// paste, seeReplay or the edit steps. It then checks the returned next screen, the dialogs shown,
// and the bytes or section index left in the file. The fixture's holding area is shared by every
// model in a test, so a copy made in one model can be pasted through another, even on a file
// chosen later with useFile. Changes by other stations are imitated by a forked child, a file
// system that dies after some writes, raw record writes and passwords set between drawing and
// acting.
std::string named(const char* prefix, int number) {
    std::string name(prefix);
    name += std::to_string(number);
    return name;
}

// Adds helpers on top of TeacherFixture's context, holding area and records settings.
class OTSeeRecsTest : public TeacherFixture {
protected:
    // A fresh model on the Teacher Options file, drawn.
    OTSeeRecsModel open(RecordsSection section) {
        // The model is returned by value. EXPECT is used instead of ASSERT because gtest's ASSERT
        // macros can only be used in functions that return void.
        OTSeeRecsModel model(context, holding, section);
        EXPECT_TRUE(model.showAfresh());
        return model;
    }

    // Admits ZogletsNovice scores of 30, 20 and 10, so ranks 1 to 3 are Ann, Bo and Cy. An empty
    // argument means the fixture's own path.
    void fillThree(const std::string& file = "") {
        const std::string f = file.empty() ? path : file;
        admit(f, RecordsSection::ZogletsNovice, 30, "Ann", "01-02-2026");
        admit(f, RecordsSection::ZogletsNovice, 20, "Bo", "03-04-2026");
        admit(f, RecordsSection::ZogletsNovice, 10, "Cy", "05-06-2026");
    }

    // Points teacherFile at another file. The readOnly flag is set as given, and the file's
    // permissions are left untouched.
    void useFile(const std::string& file, bool readOnly = false) {
        records.teacherFile = {file, "", readOnly};
    }

    // Collects the scores in row order, that is, in rank order as drawn.
    static std::vector<int> scoresOf(const OTSeeRecsModel& model) {
        std::vector<int> scores;
        for (const auto& row : model.rows())
            scores.push_back(row.score);
        return scores;
    }
};

TEST_F(OTSeeRecsTest, TableShowsTheRankedGamesAndItsLabels) {
    OTSeeRecsModel empty = open(RecordsSection::TrackerExpert);
    EXPECT_TRUE(empty.noScores());
    EXPECT_TRUE(empty.rows().empty());
    // An empty section still shows its caption, level, placeholder title and file name, and it has
    // no date column.
    EXPECT_EQ(empty.caption(), "Tracker Record Scores");
    EXPECT_EQ(empty.levelLabel(), "Expert Game");
    EXPECT_EQ(empty.titleLabel(), "(no title given yet)");
    EXPECT_EQ(empty.fileLabel(), "Records file name: " + path);
    EXPECT_FALSE(empty.anyDateShown());

    fillThree();
    OTSeeRecsModel model = open(RecordsSection::ZogletsNovice);
    EXPECT_FALSE(model.noScores());
    ASSERT_EQ(model.rows().size(), 3u);
    // For this table the first two fields are 1 and 1 for Ann, and 3 and 3 for Cy.
    EXPECT_EQ(model.rows()[0], (OTSeeRecsModel::Row{1, 1, 30, "Ann", "01-02-2026"}));
    EXPECT_EQ(model.rows()[2], (OTSeeRecsModel::Row{3, 3, 10, "Cy", "05-06-2026"}));
    EXPECT_TRUE(model.anyDateShown());
    // The key is the caption and the level label joined without a separator. The holding area
    // carries the same key, and Paste is offered only where the keys agree.
    EXPECT_EQ(model.sectionKey(), "Zoglets Record ScoresNovice Game");

    EXPECT_FALSE(model.seeReplayEnabled());
    // Ranks are toggled in the order 3 then 1, yet selectedRanks returns them sorted. Any
    // selection enables every action except Paste, which needs a copied record.
    model.toggle(3);
    model.toggle(1);
    EXPECT_EQ(model.selectedRanks(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(model.seeReplayEnabled() && model.copyEnabled() && model.changeEnabled() &&
                model.deleteEnabled());
    EXPECT_FALSE(model.pasteEnabled());
    // Toggling a selected rank deselects it.
    model.toggle(1);
    EXPECT_EQ(model.selectedRanks(), (std::vector<int>{3}));
    model.toggle(4);  // no such row
    EXPECT_EQ(model.selectedCount(), 1);
    model.clearSelection();
    EXPECT_EQ(model.selectedCount(), 0);
}

// What another station does to the section after this screen drew it.
struct OtherStation {
    // The label given to SCOPED_TRACE, so a failure names the case.
    const char* what;
    // The change itself, made through a RecordsAccess of the station's own on the file path.
    std::function<void(RecordsAccess&, const std::string&)> act;
};

TEST_F(OTSeeRecsTest, ASectionChangedByAnotherProcessCancelsTheDeleteAndShowsTheFreshTable) {
    const OtherStation stations[] = {
        {"admits a game",
         [](RecordsAccess& a, const std::string& p) {
             StoredGame game = testing_support::savedGame(50);
             // Admits a game with score 50 named Dee into the section, which now holds four
             // records.
             a.admitGame(p, 1, 2, game, "Dee", "07-08-2026", 50, 77);
         }},
        {"deletes a record",
         [](RecordsAccess& a, const std::string& p) {
             SectionIndex kept = testing_support::indexOf(readAll(p), RecordsSection::ZogletsNovice);
             // Deletes the third record using the section index as it now stands, so the deletion
             // matches the file.
             deleteRankedGames(a, p, RecordsSection::ZogletsNovice, kept, {false, false, true});
         }},
        {"renames a player",
         [](RecordsAccess& a, const std::string& p) {
             SectionIndex kept = testing_support::indexOf(readAll(p), RecordsSection::ZogletsNovice);
             // Renames the record at position 2 to Bob and leaves its date as it is.
             changeNamesAndDates(a, p, RecordsSection::ZogletsNovice, kept, {{2, std::string("Bob"), {}}});
         }},
    };
    for (const OtherStation& station : stations) {
        SCOPED_TRACE(station.what);
        // Each station gets a new file, so one case's change does not carry into the next.
        path = dir.file(std::string(station.what) + ".zog");
        createRecords(path);
        useFile(path);
        fillThree(path);
        OTSeeRecsModel model = open(RecordsSection::ZogletsNovice);
        model.toggle(1);
        // These bytes are the file as the table was drawn. They are kept to prove that the child
        // really changed it.
        const std::vector<std::uint8_t> drawn = readAll(path);

        // The change is made in a separate process with its own file system and access objects.
        // Only the file on disk can differ from what the model drew.
        const pid_t child = fork();
        if (child == 0) {
            PosixFileSystem f;
            FakeClock c;
            ScriptedDialogs d;
            NoBusyPointer b;
            RecordsAccess a(f, c, d, b);
            station.act(a, path);
            // _exit ends the child at once, without running exit handlers or gtest's teardown in
            // the copied process.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const std::vector<std::uint8_t> changed = readAll(path);
        ASSERT_NE(changed, drawn);

        // Answering Ok confirms the Warning box, so the delete goes as far as its check against
        // the file.
        dialogs.answerMessage(DialogAnswer::Ok);  // the Warning box
        EXPECT_EQ(model.deleteSelected().next, TeacherScreen::Stay);
        // At least two boxes were shown: the Warning and the section-changed message.
        ASSERT_GE(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown().back().text, kSectionChangedMessage);
        EXPECT_EQ(readAll(path), changed) << "nothing deleted";
        // After refusing the delete, the model rereads the section and clears the selection.
        EXPECT_TRUE(sameSectionContent(model.shownIndex(), indexOf(path, RecordsSection::ZogletsNovice)))
            << "the fresh table";
        EXPECT_EQ(model.selectedCount(), 0);
    }
}

TEST_F(OTSeeRecsTest, DeleteAsksFirstAndDeletingAllRecordsKeepsTheOldDates) {
    fillThree();
    OTSeeRecsModel model = open(RecordsSection::ZogletsNovice);
    model.toggle(2);
    dialogs.answerMessage(DialogAnswer::Cancel);
    EXPECT_EQ(model.deleteSelected().next, TeacherScreen::Stay);
    EXPECT_EQ(dialogs.shown().back().text, "You are about to delete 1 record permanently.");
    EXPECT_EQ(dialogs.shown().back().title, "Warning");
    EXPECT_EQ(indexOf(path, RecordsSection::ZogletsNovice).count, 3);

    for (int rank = 1; rank <= 3; ++rank) {
        // Only unselected ranks are toggled, because toggling rank 2, already selected, would
        // deselect it.
        if (!model.isSelected(rank)) model.toggle(rank);
    }
    dialogs.answerMessage(DialogAnswer::Ok);
    EXPECT_EQ(model.deleteSelected().next, TeacherScreen::Stay);
    EXPECT_EQ(dialogs.shown().back().text, "You are about to delete 3 records permanently.");
    EXPECT_TRUE(model.noScores());
    const SectionIndex index = indexOf(path, RecordsSection::ZogletsNovice);
    EXPECT_EQ(index.count, 0);
    // Once every record is deleted, the count and minScore are zero and the names are blank, but
    // each slot keeps the date it had.
    EXPECT_EQ(index.minScore, 0);
    EXPECT_EQ(index.nameOfSlot(1), "");
    EXPECT_EQ(index.dateOfSlot(1), "01-02-2026");
    EXPECT_EQ(index.dateOfSlot(3), "05-06-2026");
}

TEST_F(OTSeeRecsTest, DeletingOneRecordOfAFullSectionLetsAnyPositiveScoreIn) {
    for (int score = 11; score <= 20; ++score)
        admit(path, RecordsSection::TrackerNovice, score, named("P", score));
    // Ten games scoring 11 to 20 fill the section. Rank 4 is the score 17 (20, 19, 18, 17).
    OTSeeRecsModel model = open(RecordsSection::TrackerNovice);
    model.toggle(4);
    dialogs.answerMessage(DialogAnswer::Ok);
    ASSERT_EQ(model.deleteSelected().next, TeacherScreen::Stay);
    EXPECT_EQ(model.shownIndex().count, 9);
    // With nine records, minScore drops to zero, so admitting a score of 1 brings the count back
    // to ten.
    EXPECT_EQ(model.shownIndex().minScore, 0);
    admit(path, RecordsSection::TrackerNovice, 1, "Low");
    EXPECT_EQ(indexOf(path, RecordsSection::TrackerNovice).count, 10);
}

TEST_F(OTSeeRecsTest, ChangeNameOrDateGoesThroughTheSelectedRanksAndKeepsWhatOthersChangedMeanwhile) {
    fillThree();
    OTSeeRecsModel model = open(RecordsSection::ZogletsNovice);
    model.toggle(3);
    model.toggle(1);
    // Editing starts at the lowest selected rank, 1. Each confirmEdit then moves on to the next
    // selected rank, here 3.
    ASSERT_TRUE(model.beginEdit());
    EXPECT_FALSE(model.seeReplayEnabled() || model.deleteEnabled() || model.copyEnabled());
    EXPECT_EQ(model.nameLabel(), "Name #1:  (limit is 30 characters)");
    EXPECT_EQ(model.dateLabel(), "Date #1:  (limit is 10 characters)");
    EXPECT_EQ(model.nameText(), "Ann");
    EXPECT_EQ(model.dateText(), "01-02-2026");
    // A name of only blanks disables OK, and confirming it leaves the editor on rank 1.
    model.setNameText("    ");
    EXPECT_FALSE(model.editOkEnabled()) << "a name of only blanks cannot be confirmed";
    EXPECT_EQ(model.confirmEdit().next, TeacherScreen::Stay);
    EXPECT_EQ(model.editRank(), 1);
    // The surrounding blanks are trimmed when the name is stored, as slot 1 shows below.
    model.setNameText("  Annabel Lee  ");
    EXPECT_EQ(model.confirmEdit().next, TeacherScreen::Stay);
    EXPECT_EQ(model.editRank(), 3);
    EXPECT_EQ(model.nameText(), "Cy");
    // The name is cut to its 30-character limit and the date to 10, matching the labels.
    model.setNameText(std::string(40, 'y'));
    EXPECT_EQ(model.nameText(), std::string(30, 'y'));
    model.setDateText("12-22-2000xx");
    EXPECT_EQ(model.dateText(), "12-22-2000");

    // Meanwhile another station gives the file a title (in the same index record).
    ASSERT_EQ(storeTitle(access, path, "Room 12"), 0);
    // Confirming the last selected rank writes the edits and ends editing. The title that
    // storeTitle wrote meanwhile into the same index record is still there afterwards.
    EXPECT_EQ(model.confirmEdit().next, TeacherScreen::Stay);
    EXPECT_FALSE(model.editing());
    const SectionIndex index = indexOf(path, RecordsSection::ZogletsNovice);
    EXPECT_EQ(index.nameOfSlot(1), "Annabel Lee");
    // Bo was not selected and is left unchanged.
    EXPECT_EQ(index.nameOfSlot(2), "Bo");
    EXPECT_EQ(index.nameOfSlot(3), std::string(30, 'y'));
    EXPECT_EQ(index.dateOfSlot(3), "12-22-2000");
    EXPECT_EQ(index.title.text(), "Room 12");
    EXPECT_EQ(model.rows()[0].name, "Annabel Lee");

    // Cancelling an edit writes nothing, so Bo stays.
    model.toggle(2);
    ASSERT_TRUE(model.beginEdit());
    model.setNameText("Nobody");
    model.cancelEdit();
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(indexOf(path, RecordsSection::ZogletsNovice).nameOfSlot(2), "Bo");
}

TEST_F(OTSeeRecsTest, CopyAndPasteBetweenTwoFilesKeepTheHoldingArea) {
    fillThree();
    const std::string other = dir.file("other.zog");
    createRecords(other);
    {
        OTSeeRecsModel model = open(RecordsSection::ZogletsNovice);
        model.toggle(3);
        model.toggle(1);
        // Copy leaves the screen open and names both the count and the section to paste into.
        EXPECT_EQ(model.copySelected().next, TeacherScreen::Stay);
        EXPECT_EQ(
            dialogs.shown().back().text,
            "Copies of 2 records have been placed in a holding area.  Now choose the Zoglets Record Scores "
            "Novice Game records display for another records file, and click the Paste button there.");
        // For a single record, the message starts with the singular wording.
        EXPECT_EQ(model.copiedMessage(1).substr(0, 31), "A copy of one record has been p");
    }
    // The holding area outlives the model that filled it, since that model went out of scope
    // above.
    ASSERT_EQ(holding.count(), 2);
    EXPECT_EQ(holding.sectionKey(), "Zoglets Record ScoresNovice Game");
    // The held games are in rank order: Ann (30) first and Cy (10) second.
    EXPECT_EQ(holding.games()[0].name, "Ann");
    EXPECT_EQ(holding.games()[1].score, 10);

    useFile(other);
    OTSeeRecsModel target = open(RecordsSection::ZogletsNovice);
    EXPECT_TRUE(target.pasteEnabled());
    const std::size_t shownBefore = dialogs.shown().size();
    EXPECT_EQ(target.paste().next, TeacherScreen::Stay);
    // No box appears when every held record qualifies.
    EXPECT_EQ(dialogs.shown().size(), shownBefore) << "every record qualified";
    EXPECT_EQ(scoresOf(target), (std::vector<int>{30, 10}));
    EXPECT_EQ(target.rows()[1].name, "Cy");
    EXPECT_EQ(target.rows()[1].date, "05-06-2026");
    // The games themselves came along, with their identities.
    const auto source = readAll(path), copy = readAll(other);
    const SectionIndex from = indexOf(path, RecordsSection::ZogletsNovice);
    const SectionIndex to = indexOf(other, RecordsSection::ZogletsNovice);
    for (int rank : {1, 2}) {
        // Rank 1 of the copy came from rank 1 of the source, and rank 2 came from source rank 3
        // (Cy), since Bo was not copied.
        const int fromSlot = from.slotAtRank(rank == 1 ? 1 : 3), toSlot = to.slotAtRank(rank);
        EXPECT_EQ(to.gameIdOfSlot(toSlot), from.gameIdOfSlot(fromSlot));
        // A game's record number is its slot plus one, the same numbering used for the raw write
        // in the moved-record test. The game bytes are copied unchanged.
        EXPECT_EQ(testing_support::recordOf(copy, 1 + toSlot),
                  testing_support::recordOf(source, 1 + fromSlot));
    }
    EXPECT_EQ(holding.count(), 2) << "the holding area stays for another paste";
    EXPECT_TRUE(target.pasteEnabled());
}

TEST_F(OTSeeRecsTest, PasteIsOnlyOfferedForTheSameKindOfSection) {
    admit(path, RecordsSection::TrackerNovice, 12, "Tia");
    // A TrackerNovice record is copied. Paste is offered on TrackerNovice only, and pasting on
    // TrackerExpert returns Stay and adds nothing.
    OTSeeRecsModel novice = open(RecordsSection::TrackerNovice);
    novice.toggle(1);
    ASSERT_EQ(novice.copySelected().next, TeacherScreen::Stay);
    EXPECT_TRUE(novice.pasteEnabled());
    EXPECT_FALSE(open(RecordsSection::TrackerExpert).pasteEnabled());
    EXPECT_FALSE(open(RecordsSection::ZogletsNovice).pasteEnabled());
    EXPECT_EQ(open(RecordsSection::TrackerExpert).paste().next, TeacherScreen::Stay);
    EXPECT_EQ(indexOf(path, RecordsSection::TrackerExpert).count, 0);
}

TEST_F(OTSeeRecsTest, PasteOfRecordsThatDoNotQualifySaysHowMany) {
    fillThree();
    {
        OTSeeRecsModel model = open(RecordsSection::ZogletsNovice);
        for (int rank = 1; rank <= 3; ++rank)
            model.toggle(rank);
        ASSERT_EQ(model.copySelected().next, TeacherScreen::Stay);
    }
    const std::string full = dir.file("full.zog");
    createRecords(full);
    // Ten games scoring 100 to 109 fill the target, and none of 30, 20 or 10 beats its lowest
    // score, so the file stays byte for byte the same.
    for (int score = 100; score < 110; ++score)
        admit(full, RecordsSection::ZogletsNovice, score, named("Q", score));
    useFile(full);
    const std::vector<std::uint8_t> before = readAll(full);
    OTSeeRecsModel target = open(RecordsSection::ZogletsNovice);
    EXPECT_EQ(target.paste().next, TeacherScreen::Stay);
    EXPECT_EQ(dialogs.shown().back().text,
              "3 of your 3 records were not added because their scores were not high enough to qualify.");
    EXPECT_EQ(readAll(full), before);

    // Lowest score 20: the 30 goes in, and the 20 then no longer beats the new lowest (21).
    const std::string some = dir.file("some.zog");
    createRecords(some);
    // Scores 20 to 29 fill this target. It is the case worked in the comment above.
    for (int score = 20; score < 30; ++score)
        admit(some, RecordsSection::ZogletsNovice, score, named("S", score));
    useFile(some);
    OTSeeRecsModel partly = open(RecordsSection::ZogletsNovice);
    EXPECT_EQ(partly.paste().next, TeacherScreen::Stay);
    EXPECT_EQ(dialogs.shown().back().text,
              "2 of your 3 records were not added because their scores were not high enough to qualify.");
    EXPECT_EQ(partly.rows()[0].score, 30);
    // The singular wording is used when only one record fails to qualify.
    EXPECT_EQ(notQualifiedMessage(1, 3),
              "One of your 3 records was not added because its score was not high enough to qualify.");
}

TEST_F(OTSeeRecsTest, APasteStoppedHalfwayIsPutBackWhole) {
    fillThree();
    {
        OTSeeRecsModel model = open(RecordsSection::ZogletsNovice);
        model.toggle(1);
        model.toggle(2);
        ASSERT_EQ(model.copySelected().next, TeacherScreen::Stay);
    }
    const std::string other = dir.file("other.zog");
    createRecords(other);
    admit(other, RecordsSection::ZogletsNovice, 5, "Old");
    const std::vector<std::uint8_t> before = readAll(other);
    useFile(other);

    // This station dies after the journal and the first game record are written.
    FaultyFileSystem faulty(files);
    RecordsAccess dying(faulty, clock, dialogs, busy);
    // The context is built on the dying access, so only this model's writes go through the faulty
    // file system. The fixture's access stays usable for the repair.
    TeacherContext dyingContext{dying, quickHasher(), tones, busy, records};
    OTSeeRecsModel model(dyingContext, holding, RecordsSection::ZogletsNovice);
    ASSERT_TRUE(model.showAfresh());
    // Two writes succeed. After that the faulty file system is dead.
    faulty.dieAfterWrites(2);
    dialogs.answerMessage(DialogAnswer::Cancel);  // the File Access Error box
    model.paste();
    ASSERT_TRUE(faulty.dead());
    // The file is left half-changed.
    ASSERT_NE(readAll(other), before);

    JournalRecovery found;
    // The repair works from the journal through the fixture's working access. It reports a
    // rollback and restores the file exactly as it was before the paste.
    ASSERT_EQ(access.repairInterruptedChange(other, &found), 0);
    EXPECT_EQ(found.outcome, JournalRecovery::Outcome::RolledBack);
    EXPECT_EQ(readAll(other), before);
}

TEST_F(OTSeeRecsTest, CopyAndReplayStopAtAGameThatIsNotTheOneItsIndexNames) {
    fillThree();
    // Slot 2's record now carries another identity (moved, or written halfway by an old program).
    RecordBytes game = testing_support::recordOf(readAll(path), 3);
    // Overwrites the record's first 16-bit field with an identity other than the one the index
    // names for slot 2.
    putInt16(game, 0, 9999);
    {
        std::unique_ptr<RandomAccessFile> file;
        ASSERT_EQ(access.openRecordsExclusive(path, file, AccessPurpose::Change), 0);
        ASSERT_EQ(access.writeRawRecord(path, *file, 3, game), 0);
    }
    OTSeeRecsModel model = open(RecordsSection::ZogletsNovice);
    for (int rank = 1; rank <= 3; ++rank)
        model.toggle(rank);
    EXPECT_EQ(model.copySelected().next, TeacherScreen::Stay);
    // Copy stops at rank 2 with a Records box, and nothing is held, not even rank 1.
    EXPECT_EQ(
        dialogs.shown().back().text,
        "Record 2 has been moved to another position, deleted, or incompletely recorded.  Please select "
        "again.");
    EXPECT_EQ(dialogs.shown().back().title, "Records");
    EXPECT_TRUE(holding.empty());

    // The three ranks are selected again, as the message asks.
    for (int rank = 1; rank <= 3; ++rank)
        model.toggle(rank);
    // Replay stops at the same rank and queues nothing.
    EXPECT_EQ(model.seeReplay().next, TeacherScreen::Stay);
    EXPECT_EQ(dialogs.shown().back().text, movedRecordMessage(2));
    EXPECT_EQ(model.zogletsQueue().length(), 0);
}

TEST_F(OTSeeRecsTest, SeeReplayQueuesTheSelectedGamesInRankOrderAndWarnsOfAChangedGame) {
    fillThree();
    // Cy's stored game has had a shot changed since it was saved; its identity is still right.
    RecordBytes bytes = testing_support::recordOf(readAll(path), 4);
    GlobGameRecord changed = GlobGameRecord::fromBytes(bytes);
    // Changes a shot and writes the record back. Its identity still matches the index.
    changed.shot[0].set("Y=999");
    {
        std::unique_ptr<RandomAccessFile> file;
        ASSERT_EQ(access.openRecordsExclusive(path, file, AccessPurpose::Change), 0);
        ASSERT_EQ(access.writeGlobGame(path, *file, 4, changed), 0);
    }
    OTSeeRecsModel model = open(RecordsSection::ZogletsNovice);
    model.toggle(3);
    model.toggle(1);
    // Replay still goes ahead, with a single warning that names Cy.
    EXPECT_EQ(model.seeReplay().next, TeacherScreen::ZogletsReplay);
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Record Cy appears to have been changed since it was saved."});
    EXPECT_EQ(dialogs.shown()[0].title, "Zoglets Records");
    // The queue follows rank order: Ann comes before Cy even though rank 3 was toggled first.
    ReplayQueue<GlobGameRecord> queue = model.zogletsQueue();
    ASSERT_EQ(queue.length(), 2);
    auto first = queue.advance();
    EXPECT_EQ(first->playerName, "Ann");
    // Ann's record passes the tamper test, and Cy's record carries the changed shot.
    EXPECT_TRUE(passesTamperTest(first->record));
    EXPECT_EQ(queue.advance()->record.shot[0].text(), "Y=999");

    // Tess (41) ranks above Tom (40), so Tess is queued first.
    admit(path, RecordsSection::TrackerExpert, 40, "Tom");
    admit(path, RecordsSection::TrackerExpert, 41, "Tess");
    OTSeeRecsModel tracker = open(RecordsSection::TrackerExpert);
    tracker.toggle(2);
    tracker.toggle(1);
    EXPECT_EQ(tracker.seeReplay().next, TeacherScreen::TrackerReplay);
    ReplayQueue<TrackerGameRecord> trackerQueue = tracker.trackerQueue();
    ASSERT_EQ(trackerQueue.length(), 2);
    EXPECT_EQ(trackerQueue.advance()->playerName, "Tess");
    EXPECT_EQ(trackerQueue.advance()->record.hiddenGraphs.text(), "Y=40,");
}

TEST_F(OTSeeRecsTest, AReadOnlyFileOffersSeeReplayAndCopyOnly) {
    fillThree();
    admit(path, RecordsSection::ZogletsExpert, 9, "Eve");
    {
        // The ZogletsExpert record is copied before the file is made read-only, so the holding
        // area's key matches this section.
        OTSeeRecsModel expert = open(RecordsSection::ZogletsExpert);
        expert.toggle(1);
        ASSERT_EQ(expert.copySelected().next, TeacherScreen::Stay);
    }
    // chmod makes the file unwritable, and useFile marks it read-only in the settings.
    chmod(path.c_str(), 0444);
    useFile(path, true);
    const std::vector<std::uint8_t> before = readAll(path);
    // The dialog count is kept to show that no box is added below.
    const std::size_t shown = dialogs.shown().size();

    OTSeeRecsModel model = open(RecordsSection::ZogletsExpert);
    model.toggle(1);
    EXPECT_TRUE(model.seeReplayEnabled());
    EXPECT_TRUE(model.copyEnabled());
    EXPECT_FALSE(model.changeEnabled());
    EXPECT_FALSE(model.deleteEnabled());
    EXPECT_FALSE(model.pasteEnabled()) << "the holding area's key matches, but the file cannot change";
    EXPECT_FALSE(model.beginEdit());
    EXPECT_EQ(model.deleteSelected().next, TeacherScreen::Stay);
    EXPECT_EQ(model.paste().next, TeacherScreen::Stay);
    EXPECT_EQ(dialogs.shown().size(), shown) << "no Warning box, no paste";
    EXPECT_EQ(model.seeReplay().next, TeacherScreen::ZogletsReplay);
    EXPECT_EQ(readAll(path), before);
}

TEST_F(OTSeeRecsTest, AChangeAfterThePasswordChangedElsewhereGoesToTheGateway) {
    setPassword(path, PasswordKind::Regular, "ABC");
    // enteredMatches holds the stored regular field that the teacher matched. Setting the password
    // again changes the stored field, so the delete below goes to Gateway, and nothing is deleted.
    records.teacherVisit.enteredMatches = {passwordsOf(path).regular};
    fillThree();
    OTSeeRecsModel model = open(RecordsSection::ZogletsNovice);
    model.toggle(1);
    setPassword(path, PasswordKind::Regular, "XYZ");
    dialogs.answerMessage(DialogAnswer::Ok);
    EXPECT_EQ(model.deleteSelected().next, TeacherScreen::Gateway);
    EXPECT_EQ(indexOf(path, RecordsSection::ZogletsNovice).count, 3);
}

TEST_F(OTSeeRecsTest, AnUnreadableFileClosesTheScreen) {
    // The model is built before the file is removed. showAfresh then fails with the File Access
    // Error box, answered with Cancel, and returns false.
    OTSeeRecsModel model(context, holding, RecordsSection::ZogletsNovice);
    ASSERT_EQ(unlink(path.c_str()), 0);
    dialogs.answerMessage(DialogAnswer::Cancel);  // the File Access Error box
    EXPECT_FALSE(model.showAfresh());
    EXPECT_EQ(dialogs.shown().back().title, "File Access Error");
}

}  // namespace
}  // namespace quorvane
