// OTSeeRecs driven through the main window: the ranked table and its selection, See Replay with its
// queue, Change Name or Date, Delete with its warning, Copy and Paste between two Records files, and the
// section changed at another station meanwhile.
#include <QLineEdit>
#include <cstdio>

#include "TeacherScreenFixture.h"
#include "ToolRunner.h"
#include "records/SectionComparison.h"

namespace quorvane::testing {
namespace {

using Section = RecordsSection;

// Every test starts with three Zoglets Novice games ranked by score: Ann 30, Bo 20, Cy 10 as ranks
// 1 to 3. Each game has its own date, and the regular password is TEACH.
class RecordsScreenTest : public TeacherScreenTest {
protected:
    void SetUp() override {
        TeacherScreenTest::SetUp();
        admit(path, Section::ZogletsNovice, 30, "Ann", "01-02-2026");
        admit(path, Section::ZogletsNovice, 20, "Bo", "03-04-2026");
        admit(path, Section::ZogletsNovice, 10, "Cy", "05-06-2026");
        setPassword(path, PasswordKind::Regular, "TEACH");
    }
    // Enters with the password and opens the records screen through the "(0)" item, the one that
    // allows changes.
    void openZogletsNovice() {
        enterWith("TEACH");
        choose("mnuTOzoNovice(0)");
        ASSERT_NE(records(), nullptr);
    }
    bool buttonOn(const char* name) const { return enabled(name); }
};

TEST_F(RecordsScreenTest, TheTableShowsTheRanksAndClicksSelectAndClear) {
    openZogletsNovice();
    EXPECT_TRUE(item("mnuTOzoNovice(0)")->isChecked());
    EXPECT_EQ(records()->windowTitle(), "Zoglets Record Scores");
    EXPECT_EQ(label("lblLevel"), "Novice Game");
    EXPECT_EQ(label("lblFile"), QString::fromStdString("Records file name: " + path));
    EXPECT_EQ(label("lblFileTitle"), "(no title given yet)");
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    EXPECT_EQ(label("lblSelectHint"), "Select one or more records, then click one of the buttons.");
    for (const char* b : {"btnReplay", "btnCopy", "btnChange", "btnDelete", "btnPaste"})
        EXPECT_FALSE(buttonOn(b)) << b;

    // Rank 2 is Bo. Any selection enables the four buttons that act on selected records.
    clickRank(2);
    EXPECT_TRUE(records()->model().isSelected(2));
    for (const char* b : {"btnReplay", "btnCopy", "btnChange", "btnDelete"})
        EXPECT_TRUE(buttonOn(b)) << b;
    EXPECT_FALSE(buttonOn("btnPaste")) << "nothing held";
    // Clicks toggle: rank 3 joins rank 2, and a second click on rank 2 takes it out again, leaving
    // only rank 3.
    clickRank(3);
    clickRank(2);
    EXPECT_EQ(records()->model().selectedRanks(), std::vector<int>{3}) << "a second click de-selects";

    // A click on the screen away from the table clears the selection.
    QTest::mouseClick(records(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Processes the click so the selection is cleared before it is checked.
    settle();
    EXPECT_EQ(records()->model().selectedCount(), 0);
    EXPECT_FALSE(buttonOn("btnDelete"));
}

// Delete always asks first, and its warning counts the records. Cancel deletes nothing and keeps
// the selection. With ranks 2 and 3 added to rank 1, all three are deleted on OK, leaving the
// empty-table notice. The section index still holds slot 1's old date.
TEST_F(RecordsScreenTest, DeleteAsksFirstAndDeletingAllKeepsTheOldDates) {
    openZogletsNovice();
    clickRank(1);
    answer(DialogAnswer::Cancel);
    click("btnDelete");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "Warning");
    EXPECT_EQ(dialogs.shown()[0].text, "You are about to delete 1 record permanently.");
    EXPECT_EQ(namesOf(path, Section::ZogletsNovice).size(), 3u) << "Cancel deletes nothing";
    EXPECT_EQ(records()->model().selectedRanks(), std::vector<int>{1}) << "and keeps the selection";

    clickRank(2);
    clickRank(3);
    answer(DialogAnswer::Ok);
    click("btnDelete");
    // The count picks the wording: "1 record" for one record, "3 records" for three.
    EXPECT_EQ(dialogs.shown().back().text, "You are about to delete 3 records permanently.");
    EXPECT_TRUE(namesOf(path, Section::ZogletsNovice).empty());
    EXPECT_EQ(label("lblNoScores"), "No scores have been recorded yet.");
    EXPECT_TRUE(records()->model().rows().empty());
    const SectionIndex index = indexOf(path, Section::ZogletsNovice);
    EXPECT_EQ(index.dateOfSlot(1), "01-02-2026") << "the old dates stay in the index";
}

// Change visits the selected ranks in rank order, 1 then 3, showing each rank's number in the
// labels. Edits are held until the last rank is confirmed and are then written together. A name of
// only blanks cannot be confirmed, and "  Annie  " is stored trimmed as "Annie". Cy keeps her name
// and gets the new date at rank 3.
TEST_F(RecordsScreenTest, ChangeNameOrDateGoesThroughTheSelectedRanksAndWritesThemAtTheEnd) {
    openZogletsNovice();
    clickRank(1);
    clickRank(3);
    click("btnChange");
    for (const char* b : {"btnReplay", "btnCopy", "btnChange", "btnDelete", "btnPaste", "lblSelectHint"})
        EXPECT_FALSE(shown(b)) << b << " is hidden while editing";
    EXPECT_EQ(label("lblEditHint"), "Make changes here.  (Click in a box to change it.)");
    EXPECT_EQ(label("lblName"), "Name #1:  (limit is 30 characters)");
    EXPECT_EQ(label("lblDate"), "Date #1:  (limit is 10 characters)");
    auto* name = control<QLineEdit>("txtName");
    auto* date = control<QLineEdit>("txtDate");
    EXPECT_EQ(name->text(), "Ann");
    EXPECT_EQ(date->text(), "01-02-2026");
    EXPECT_EQ(name->maxLength(), 30);
    EXPECT_EQ(date->maxLength(), 10);

    name->setText("   ");
    EXPECT_FALSE(enabled("btnEditOK")) << "a name of only blanks cannot be confirmed";
    name->setText("  Annie  ");
    click("btnEditOK");
    EXPECT_EQ(label("lblName"), "Name #3:  (limit is 30 characters)");
    EXPECT_EQ(name->text(), "Cy");
    EXPECT_EQ(namesOf(path, Section::ZogletsNovice), (std::vector<std::string>{"Ann", "Bo", "Cy"}))
        << "nothing is written before the last rank";
    date->setText("12-22-2000");
    click("btnEditOK");
    EXPECT_EQ(namesOf(path, Section::ZogletsNovice), (std::vector<std::string>{"Annie", "Bo", "Cy"}));
    const SectionIndex index = indexOf(path, Section::ZogletsNovice);
    EXPECT_EQ(index.dateOfSlot(index.slotAtRank(3)), "12-22-2000");
    EXPECT_TRUE(shown("btnDelete")) << "the normal buttons are back";
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Annie", "Bo", "Cy"}));
}

// Cancel drops the held edits and brings back the normal buttons.
TEST_F(RecordsScreenTest, CancelWhileEditingWritesNothing) {
    openZogletsNovice();
    clickRank(2);
    click("btnChange");
    control<QLineEdit>("txtName")->setText("Robert");
    click("btnEditCancel");
    EXPECT_EQ(namesOf(path, Section::ZogletsNovice), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    EXPECT_TRUE(shown("btnChange"));
}

// Another process admits Dee with 25, which ranks her between Ann (30) and Bo (20). On Delete and
// OK the screen reports kSectionChangedMessage instead of deleting, since the selected rank 3
// would now be Bo rather than Cy. It reloads the table with Dee in it and clears the selection.
TEST_F(RecordsScreenTest, AGameAdmittedAtAnotherStationCancelsTheDeleteAndShowsTheFreshTable) {
    openZogletsNovice();
    clickRank(3);
    // Another station (another process) finishes a game while the teacher looks at the table.
    const testing_support::ToolRun run =
        testing_support::runTool({"admit", path, "--section", "zn", "--score", "25", "--name", "Dee"});
    ASSERT_EQ(run.status, 0) << run.err;
    answer(DialogAnswer::Ok);
    click("btnDelete");
    // The warning comes first and the changed-section message after it, so at least two dialogs
    // are recorded.
    ASSERT_GE(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown().back().text, kSectionChangedMessage);
    EXPECT_EQ(namesOf(path, Section::ZogletsNovice), (std::vector<std::string>{"Ann", "Dee", "Bo", "Cy"}))
        << "nothing deleted";
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Ann", "Dee", "Bo", "Cy"})) << "the fresh table";
    EXPECT_EQ(records()->model().selectedCount(), 0);
}

// Ranks selected as 3 then 1 are queued in rank order, Ann before Cy. The records screen closes
// while the replay runs. Calling the backToTeacher callback reopens OTSeeRecs on the same section.
TEST_F(RecordsScreenTest, SeeReplayHandsTheSelectedGamesToTheReplayInRankOrderAndComesBack) {
    openZogletsNovice();
    clickRank(3);
    clickRank(1);
    click("btnReplay");
    ASSERT_EQ(zogletsQueues.size(), 1u);
    ReplayQueue<GlobGameRecord> queue = zogletsQueues[0];
    EXPECT_EQ(queue.length(), 2);
    EXPECT_EQ(queue.advance()->playerName, "Ann");
    EXPECT_EQ(queue.advance()->playerName, "Cy");
    EXPECT_EQ(replayedSection, Section::ZogletsNovice);
    EXPECT_EQ(mdi->findScreen(QStringLiteral("OTSeeRecs")), nullptr) << "the records screen closes";

    ASSERT_TRUE(backToTeacher);
    backToTeacher();
    settle();
    ASSERT_NE(records(), nullptr);
    EXPECT_EQ(records()->model().section(), Section::ZogletsNovice);
}

// A Tracker section fills trackerQueues and leaves zogletsQueues empty. The title and level label
// follow the section.
TEST_F(RecordsScreenTest, TrackerGamesGoToTheTrackerReplay) {
    admit(path, Section::TrackerExpert, 40, "Tom");
    enterWith("TEACH");
    choose("mnuTOtrExpert(0)");
    EXPECT_EQ(records()->windowTitle(), "Tracker Record Scores");
    EXPECT_EQ(label("lblLevel"), "Expert Game");
    clickRank(1);
    click("btnReplay");
    ASSERT_EQ(trackerQueues.size(), 1u);
    EXPECT_EQ(trackerQueues[0].length(), 1);
    EXPECT_TRUE(zogletsQueues.empty());
}

// Copy reports its count and the section its copies are for, and Paste is enabled right away on
// any screen for that section. A new file made through mnuTOcreaterecfile becomes the Teacher
// Options file. Pasting there adds Ann and Bo and leaves the source with all three games. On a
// Zoglets Expert section Paste stays disabled.
TEST_F(RecordsScreenTest, CopyIntoANewFileAndPasteThere) {
    openZogletsNovice();
    clickRank(1);
    clickRank(2);
    click("btnCopy");
    EXPECT_EQ(dialogs.shown().back().text,
              "Copies of 2 records have been placed in a holding area.  Now choose the Zoglets Record Scores "
              "Novice Game records display for another records file, and click the Paste button there.");
    EXPECT_TRUE(buttonOn("btnPaste")) << "the same kind of section";

    // A new Records file becomes the Teacher Options file.
    const std::string other = folder.file("other.zog");
    choose("mnuTOcreaterecfile");
    dialogs.answerFile(other);
    click("btnOK");
    EXPECT_EQ(screen()->headerPath(), QString::fromStdString(other));
    choose("mnuTOzoNovice(0)");
    EXPECT_EQ(label("lblFile"), QString::fromStdString("Records file name: " + other));
    EXPECT_TRUE(shownNames().empty());
    click("btnPaste");
    EXPECT_EQ(namesOf(other, Section::ZogletsNovice), (std::vector<std::string>{"Ann", "Bo"}));
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Ann", "Bo"}));
    EXPECT_EQ(namesOf(path, Section::ZogletsNovice).size(), 3u) << "the source keeps its games";

    choose("mnuTOzoExpert(0)");
    EXPECT_FALSE(buttonOn("btnPaste")) << "the holding area is for Zoglets Novice sections";
}

// The held copy is tied to its section. Tracker Expert refuses it, while Tracker Novice enables
// Paste again. One record gets the singular wording.
TEST_F(RecordsScreenTest, PasteIsDisabledAcrossSectionKeys) {
    admit(path, Section::TrackerNovice, 12, "Tia");
    enterWith("TEACH");
    choose("mnuTOtrNovice(0)");
    clickRank(1);
    click("btnCopy");
    EXPECT_EQ(dialogs.shown().back().text,
              "A copy of one record has been placed in a holding area.  Now choose the Tracker Record Scores "
              "Novice Game records display for another records file, and click the Paste button there.");
    choose("mnuTOtrExpert(0)");
    EXPECT_FALSE(buttonOn("btnPaste"));
    choose("mnuTOtrNovice(0)");
    EXPECT_TRUE(buttonOn("btnPaste"));
}

// The other file holds ten games scoring 100 to 109, all above the copied 30, 20 and 10. None of
// the three qualifies, and the message counts 3 of 3. The file keeps its ten games, with Q100, the
// lowest, still last.
TEST_F(RecordsScreenTest, PastingThreeGamesThatDoNotQualifyGivesThePluralMessage) {
    const std::string full = folder.file("full.zog");
    createRecords(full);
    for (int score = 100; score < 110; ++score) {
        char name[8];
        std::snprintf(name, sizeof name, "Q%d", score);
        admit(full, Section::ZogletsNovice, score, name);
    }
    openZogletsNovice();
    for (int rank = 1; rank <= 3; ++rank)
        clickRank(rank);
    click("btnCopy");
    // The other file chosen as Teacher Options' file (as the list screens choose one).
    mdi->settings().records.teacherFile = {full, "", false};
    choose("mnuTOzoNovice(0)");
    click("btnPaste");
    EXPECT_EQ(dialogs.shown().back().text,
              "3 of your 3 records were not added because their scores were not high enough to qualify.");
    EXPECT_EQ(namesOf(full, Section::ZogletsNovice).size(), 10u);
    EXPECT_EQ(namesOf(full, Section::ZogletsNovice).back(), "Q100");
}

}  // namespace
}  // namespace quorvane::testing
