/*
 * Tests the in-memory editing of a section index. insertGame ranks a new game into one of ten
 * slots, deleteRanks and deleteAllGames remove games, sectionProblems checks the index's rules,
 * and sameSectionContent compares what a shown section displays. A slot keeps its number while
 * rankSlot maps each rank to a slot, with freed slots listed after the ranked ones. A long
 * randomized run checks every step against a plain sorted-list model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "records/SectionComparison.h"
#include "records/SectionEditing.h"
#include "records/SectionIndex.h"
#include "records/SectionInvariants.h"

namespace quorvane {
namespace {

// Turns 1-based ranks into marks: {2, 5} sets m[1] and m[4].
std::array<bool, 10> ranks(std::initializer_list<int> marked) {
    std::array<bool, 10> m{};
    for (int r : marked)
        m[static_cast<std::size_t>(r - 1)] = true;
    return m;
}

std::vector<int> rankedScores(const SectionIndex& index) {
    std::vector<int> scores;
    for (int r = 1; r <= index.count; ++r)
        scores.push_back(index.scoreOfSlot(index.slotAtRank(r)));
    return scores;
}

std::vector<std::string> rankedNames(const SectionIndex& index) {
    std::vector<std::string> names;
    for (int r = 1; r <= index.count; ++r)
        names.push_back(index.nameOfSlot(index.slotAtRank(r)));
    return names;
}

// Every game gets the same date, so only score, name and id vary between tests.
Insertion add(SectionIndex& index, int score, const std::string& name = "P", int id = 1) {
    return insertGame(index, static_cast<std::int16_t>(score), name, "01-02-2027",
                      static_cast<std::int16_t>(id));
}

// Ten games; the lowest scores 12.
SectionIndex fullSection() {
    // Ids equal the scores, so all ten are distinct; with ten games, minScore becomes the lowest
    // score, 12.
    SectionIndex index;
    for (int score : {40, 12, 33, 90, 25, 61, 18, 77, 50, 29})
        add(index, score, "S" + std::to_string(score), score);
    return index;
}

TEST(SectionEditingTest, EmptySectionRefusesZeroAndAdmitsIntoSlotOne) {
    SectionIndex index;
    // Only positive scores qualify, so 0 and -5 are refused and leave the index exactly as it was.
    EXPECT_EQ(add(index, 0).outcome, Insertion::Outcome::Refused);
    EXPECT_EQ(add(index, -5).outcome, Insertion::Outcome::Refused);
    EXPECT_EQ(index, SectionIndex{});

    Insertion in = add(index, 1, "Ana", 321);
    EXPECT_EQ(in.outcome, Insertion::Outcome::Inserted);
    EXPECT_EQ(in.slot, 1);
    EXPECT_EQ(index.count, 1);
    // minScore stays 0 while fewer than ten games are held.
    EXPECT_EQ(index.minScore, 0);
    EXPECT_EQ(index.slotAtRank(1), 1);
    EXPECT_EQ(index.nameOfSlot(1), "Ana");
    EXPECT_EQ(index.dateOfSlot(1), "01-02-2027");
    EXPECT_EQ(index.gameIdOfSlot(1), 321);
}

TEST(SectionEditingTest, FullSectionRefusesItsLowestScoreAndReplacesItsLowestSlotForMore) {
    SectionIndex index = fullSection();
    ASSERT_EQ(index.count, 10);
    ASSERT_EQ(index.minScore, 12);
    const int lowestSlot = index.slotAtRank(10);
    ASSERT_EQ(index.scoreOfSlot(lowestSlot), 12);

    SectionIndex before = index;
    // Equalling the lowest score is not enough; 13 beats it and takes over the slot of rank 10.
    EXPECT_EQ(add(index, 12).outcome, Insertion::Outcome::Refused);
    EXPECT_EQ(index, before);

    Insertion in = add(index, 13, "New", 999);
    EXPECT_EQ(in.outcome, Insertion::Outcome::Inserted);
    EXPECT_EQ(in.slot, lowestSlot);  // the slot keeps its number
    EXPECT_EQ(index.count, 10);
    EXPECT_EQ(index.slotAtRank(10), lowestSlot);
    EXPECT_EQ(index.minScore, 13);
    EXPECT_EQ(rankedScores(index), (std::vector<int>{90, 77, 61, 50, 40, 33, 29, 25, 18, 13}));
    EXPECT_EQ(index.gameIdOfSlot(lowestSlot), 999);
}

TEST(SectionEditingTest, EqualScoresRankTheLaterGameBelowTheEarlier) {
    SectionIndex index;
    // A new game goes below every game with the same score, so the 10s keep their admission order.
    add(index, 10, "First");
    add(index, 30, "Top");
    add(index, 10, "Second");
    add(index, 10, "Third");
    EXPECT_EQ(rankedNames(index), (std::vector<std::string>{"Top", "First", "Second", "Third"}));
}

TEST(SectionEditingTest, DeletingRanksTwoAndFiveFreesSlotsForTheNextGames) {
    SectionIndex index = fullSection();
    const int slotOfRank2 = index.slotAtRank(2);
    const int slotOfRank5 = index.slotAtRank(5);
    // Deleting ranks 2 and 5 (scores 77 and 40) moves the later ranks up. Their slots become free
    // entries at ranks 9 and 10 in that order, and minScore returns to 0 because the section is no
    // longer full.
    deleteRanks(index, ranks({2, 5}));

    EXPECT_EQ(index.count, 8);
    EXPECT_EQ(index.minScore, 0);
    EXPECT_EQ(rankedScores(index), (std::vector<int>{90, 61, 50, 33, 29, 25, 18, 12}));
    EXPECT_EQ(index.slotAtRank(9), slotOfRank2);
    EXPECT_EQ(index.slotAtRank(10), slotOfRank5);
    EXPECT_TRUE(sectionProblems(index).empty());

    // Freed slots are reused in list order whatever the score: 5 takes the old rank-2 slot and 70
    // the old rank-5 slot.
    Insertion in = add(index, 5, "Low");
    EXPECT_EQ(in.slot, slotOfRank2);
    EXPECT_EQ(index.count, 9);
    in = add(index, 70, "High");
    EXPECT_EQ(in.slot, slotOfRank5);
    EXPECT_EQ(index.minScore, 5);
    EXPECT_EQ(rankedScores(index), (std::vector<int>{90, 70, 61, 50, 33, 29, 25, 18, 12, 5}));
    EXPECT_EQ(rankedNames(index)[1], "High");
}

TEST(SectionEditingTest, DeletingAllGamesClearsEverythingButTheDates) {
    SectionIndex index = fullSection();
    // Names become 30 blanks that read as "", dates stay, and the next game goes into slot 1.
    deleteAllGames(index);
    EXPECT_EQ(index.count, 0);
    EXPECT_EQ(index.minScore, 0);
    for (int s = 1; s <= 10; ++s) {
        EXPECT_EQ(index.slotAtRank(s), 0);
        EXPECT_EQ(index.scoreOfSlot(s), 0);
        EXPECT_EQ(index.gameIdOfSlot(s), 0);
        FixedText<30> blanks;
        blanks.setBlank();
        EXPECT_EQ(index.name[static_cast<std::size_t>(s - 1)], blanks);
        EXPECT_EQ(index.nameOfSlot(s), "");
        EXPECT_EQ(index.dateOfSlot(s), "01-02-2027");
    }
    EXPECT_EQ(add(index, 3).slot, 1);
}

TEST(SectionEditingTest, DamagedIndexIsNeverWrittenThrough) {
    // Three damaged indexes: a count of 11, a slot number 42 outside 1 to 10, and one slot listed
    // twice. The loop copies each one, so each insertion works on its own copy.
    SectionIndex tooMany;
    tooMany.count = 11;
    SectionIndex badSlot = fullSection();
    badSlot.rankSlot[3] = 42;
    SectionIndex repeated = fullSection();
    repeated.rankSlot[1] = repeated.rankSlot[0];
    for (SectionIndex index : {tooMany, badSlot, repeated}) {
        SectionIndex before = index;
        // Damaged is returned before anything is written, so the index stays equal to its copy.
        EXPECT_EQ(add(index, 1000).outcome, Insertion::Outcome::Damaged);
        EXPECT_EQ(index, before);
        EXPECT_FALSE(sectionProblems(index).empty());
    }
}

// Found by fuzzing: an empty section whose free entries (changed outside the program) list slot 1 after
// a 0. The new game goes into slot 1, which is then listed once, as a ranked game.
TEST(SectionEditingTest, ASlotListedAsFreeFurtherOnIsTakenOnlyOnce) {
    SectionIndex index;
    index.rankSlot = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(sectionProblems(index).empty());
    const Insertion added = add(index, 2);
    ASSERT_EQ(added.outcome, Insertion::Outcome::Inserted);
    EXPECT_EQ(added.slot, 1);
    EXPECT_EQ(index.rankSlot, (std::array<std::int16_t, 10>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(sectionProblems(index).empty());
    // The next game takes slot 2, the first slot still free.
    EXPECT_EQ(add(index, 5).slot, 2);
    EXPECT_TRUE(sectionProblems(index).empty());
}

// The section against a plain model: a list kept in score order, later games below equal ones, at most
// ten; deletions remove ranks. After every step both must show the same games in the same order.
TEST(SectionEditingTest, LongRandomRunsAgreeWithASortedListModel) {
    // A fixed seed keeps the 40 runs of 120 steps repeatable. Scores run from -2 to 37, so
    // non-positive refusals occur, and about one step in seven deletes each rank with chance one
    // in three.
    std::mt19937 engine(2027);
    for (int run = 0; run < 40; ++run) {
        SectionIndex index;
        std::vector<std::pair<int, std::string>> model;
        for (int step = 0; step < 120; ++step) {
            if (engine() % 7 == 0 && !model.empty()) {
                std::array<bool, 10> marked{};
                for (int r = 1; r <= static_cast<int>(model.size()); ++r)
                    marked[r - 1] = engine() % 3 == 0;
                deleteRanks(index, marked);
                // The model erases from the highest rank down, so an erase never shifts a rank not
                // yet handled.
                for (int r = static_cast<int>(model.size()); r >= 1; --r) {
                    if (marked[r - 1]) model.erase(model.begin() + r - 1);
                }
            } else {
                int score = static_cast<int>(engine() % 40) - 2;
                std::string name = "G" + std::to_string(run) + "-" + std::to_string(step);
                // The model accepts a positive score when it holds fewer than ten games or the
                // score is strictly above its lowest one.
                bool modelTakes = score > 0 && (model.size() < 10 || model.back().first < score);
                Insertion in = add(index, score, name, step);
                ASSERT_EQ(in.outcome == Insertion::Outcome::Inserted, modelTakes);
                if (modelTakes) {
                    // Inserting before the first strictly lower score puts the new game below
                    // equal ones; an eleventh entry is popped.
                    auto at =
                        std::find_if(model.begin(), model.end(), [&](auto& e) { return e.first < score; });
                    model.insert(at, {score, name});
                    if (model.size() > 10) model.pop_back();
                }
            }
            // The index's rules and its full order are compared with the model after every single
            // step, not only at the end.
            ASSERT_TRUE(sectionProblems(index).empty()) << sectionProblems(index).front();
            ASSERT_EQ(index.count, static_cast<int>(model.size()));
            for (int r = 1; r <= index.count; ++r) {
                int slot = index.slotAtRank(r);
                ASSERT_EQ(index.scoreOfSlot(slot), model[r - 1].first);
                ASSERT_EQ(index.nameOfSlot(slot), model[r - 1].second);
            }
        }
    }
}

TEST(SectionComparisonTest, SeesEveryChangeThatMattersToAShownSection) {
    const SectionIndex kept = fullSection();
    EXPECT_TRUE(sameSectionContent(kept, kept));

    // Copies the full section, applies the change and returns true when sameSectionContent sees a
    // difference.
    auto changed = [&](auto change) {
        SectionIndex fresh = kept;
        change(fresh);
        return !sameSectionContent(kept, fresh);
    };
    // The slot of rank 3 is a ranked slot, so changes to its name, date or id must be seen.
    const auto live = static_cast<std::size_t>(kept.slotAtRank(3) - 1);
    EXPECT_TRUE(changed([](SectionIndex& f) { f.count = 9; }));
    EXPECT_TRUE(changed([](SectionIndex& f) { f.minScore = 1; }));
    EXPECT_TRUE(changed([](SectionIndex& f) { std::swap(f.rankSlot[0], f.rankSlot[1]); }));
    EXPECT_TRUE(changed([](SectionIndex& f) { f.score[4] += 1; }));
    EXPECT_TRUE(changed([&](SectionIndex& f) { f.name[live].set("Other"); }));
    EXPECT_TRUE(changed([&](SectionIndex& f) { f.date[live].set("02-02-2027"); }));
    EXPECT_TRUE(changed([&](SectionIndex& f) { f.gameId[live] += 1; }));
    // Record 1's own settings are not part of the section.
    EXPECT_FALSE(changed([](SectionIndex& f) { f.title.set("New title"); }));

    SectionIndex partly = kept;
    deleteRanks(partly, ranks({10}));
    // After rank 10 is deleted its slot is free, and renaming it does not change the shown
    // content.
    const auto freed = static_cast<std::size_t>(partly.slotAtRank(10) - 1);
    SectionIndex renamedFree = partly;
    renamedFree.name[freed].set("Gone");
    EXPECT_TRUE(sameSectionContent(partly, renamedFree));  // a freed slot's name is not shown
}

}  // namespace
}  // namespace quorvane
