/*
 * Tests PracticeModel through PracticeFixture, which builds it over recording surfaces, a fake
 * host and scripted random numbers, then loads it. Each test drives the model as the screen would,
 * with EntryChanged, GraphEquation, NextLevel, AnotherProblem, SeeAnswer, ShowAsymptotes and
 * RemoveGraphs. It then checks the returned Judgement, the message line, the controls, the state
 * and the recorded drawing calls. With the default numbers the targets are known, so answers are
 * written as literal equations.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PracticeTestSupport.h"
#include "practice/PracticeTexts.h"

namespace quorvane {
namespace {

using testing_support::PracticeFixture;
using Kind = RecordingSurface::Kind;

TEST(PracticeModel, OpensOnTheFirstProblemOfItsLevel) {
    PracticeFixture f(PracticeFixture::Levelled(1, 1));
    const PracticeModel& m = *f.model;
    EXPECT_EQ(m.caption(), "Duvadi & Duvidedev Ivurud -- Lines");
    EXPECT_EQ(m.menuItem(), 0);
    EXPECT_EQ(m.answerText(), "Y=1");
    EXPECT_EQ(m.state().currentLevel, 1);
    EXPECT_EQ(m.state().levelCount, 20);

    const PracticeControls& c = m.controls();
    EXPECT_EQ(c.graphEquation, (ButtonState{true, false}));
    EXPECT_EQ(c.removeGraphs, (ButtonState{true, false}));
    EXPECT_EQ(c.seeAnswer, (ButtonState{true, true}));
    EXPECT_FALSE(c.showAsymptotes.visible);
    EXPECT_FALSE(c.nextLevel.visible);
    EXPECT_FALSE(c.anotherProblem.visible);
    EXPECT_EQ(c.defaultButton, PracticeButton::GraphEquation);
    EXPECT_TRUE(c.entryEnabled);
    EXPECT_TRUE(c.mouseReadoutShown);
    EXPECT_TRUE(c.levelBoxShown);
    EXPECT_EQ(c.levelBoxText, "Level 1\nof 20");

    // The empty grid in black, then the target Y=1 in cyan across the whole grid.
    const auto lines = f.grid.callsOf(Kind::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().colour, practice_colours::Grid);
    // Each bound starts at the opposite edge, so the first cyan segment sets both.
    int left = 600, right = 0;
    for (const auto& call : lines) {
        if (call.colour != practice_colours::Target) continue;
        // The grid has 30 pixels to a unit with y = 0 on row 240, as the mouse readout shows, so
        // Y=1 lies on row 240 - 30 = 210.
        EXPECT_EQ(call.y1, 210);
        EXPECT_EQ(call.y2, 210);
        left = std::min({left, call.x1, call.x2});
        right = std::max({right, call.x1, call.x2});
    }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 600);
    EXPECT_EQ(m.state().reference.graphKind(), 2);
}

TEST(PracticeModel, GraphEquationFollowsTheBox) {
    PracticeFixture f(PracticeFixture::Levelled(1, 1));
    f.model->EntryChanged("Y");
    EXPECT_TRUE(f.model->controls().graphEquation.enabled);
    f.model->EntryChanged("");
    EXPECT_FALSE(f.model->controls().graphEquation.enabled);
}

TEST(PracticeModel, FirstTryRightMovesUpALevel) {
    PracticeFixture f(PracticeFixture::Levelled(1, 1));
    const Judgement j = f.model->GraphEquation("Y=1");
    EXPECT_EQ(j.verdict, Verdict::Right);
    EXPECT_EQ(f.message.text(), "Right!");
    const PracticeControls& c = f.model->controls();
    EXPECT_FALSE(c.graphEquation.visible);
    EXPECT_FALSE(c.removeGraphs.visible);
    EXPECT_FALSE(c.seeAnswer.visible);
    EXPECT_FALSE(c.entryEnabled);
    EXPECT_FALSE(c.mouseReadoutShown);
    EXPECT_EQ(c.nextLevel, (ButtonState{true, true}));
    EXPECT_FALSE(c.anotherProblem.visible);
    EXPECT_EQ(c.defaultButton, PracticeButton::NextLevel);
    EXPECT_EQ(f.host.focus, "grid");
    // The level is already raised when the answer is judged, before Next Level is pressed, and
    // attempts counts the one try.
    EXPECT_EQ(f.model->state().currentLevel, 2);
    EXPECT_EQ(f.model->state().attempts, 1);

    f.model->NextLevel();
    // Next Level empties the entry once through the host, clears the message and loads the level-2
    // problem.
    EXPECT_EQ(f.host.emptied, 1);
    EXPECT_EQ(f.message.text(), "");
    EXPECT_EQ(f.model->answerText(), "Y=-2");  // level 2, the pool's next value
    EXPECT_EQ(f.model->controls().levelBoxText, "Level 2\nof 20");
    EXPECT_FALSE(f.model->controls().nextLevel.visible);
    EXPECT_TRUE(f.model->controls().entryEnabled);
    EXPECT_EQ(f.model->controls().defaultButton, PracticeButton::GraphEquation);
    EXPECT_EQ(f.model->state().attempts, 0);
}

TEST(PracticeModel, AWrongAnswerLeavesTheEquationForEditing) {
    PracticeFixture f(PracticeFixture::Levelled(1, 1));
    f.model->EntryChanged("Y=2");
    const Judgement j = f.model->GraphEquation("Y=2");
    EXPECT_EQ(j.verdict, Verdict::TryAgain);
    EXPECT_EQ(f.message.text(), "Try again.  Edit this equation, or enter another.");
    // A wrong answer counts as an attempt, disables Graph Equation and enables Remove Graphs.
    EXPECT_EQ(f.model->controls().removeGraphs, (ButtonState{true, true}));
    EXPECT_EQ(f.model->controls().graphEquation, (ButtonState{true, false}));
    EXPECT_TRUE(f.model->controls().entryEnabled);
    EXPECT_EQ(f.model->state().attempts, 1);
    EXPECT_EQ(f.host.focus, "entry");
    // Focus goes back to the entry, and the host clears its selection once.
    EXPECT_EQ(f.host.selectionsCleared, 1);

    // Editing enables the button again.
    f.model->EntryChanged("Y=1");
    EXPECT_TRUE(f.model->controls().graphEquation.enabled);
}

TEST(PracticeModel, TheSmallLayoutPutsTheAdviceOnLinesOfItsOwn) {
    PracticeFixture f(PracticeFixture::Levelled(1, 1), true);
    // Y=20 lies above the grid, whose y runs from 8 down to -8. In the small layout the advice is
    // split onto separate lines.
    f.model->GraphEquation("Y=20");
    EXPECT_EQ(f.message.text(), "Your graph is not on the screen.  \nEdit this equation,\nor enter another.");
}

TEST(PracticeModel, ARefusedEquationChangesNothingButTheMessage) {
    PracticeFixture f(PracticeFixture::Levelled(1, 1));
    f.model->EntryChanged("Y=(1");
    const PracticeControls before = f.model->controls();
    const Judgement j = f.model->GraphEquation("Y=(1");
    EXPECT_EQ(j.verdict, Verdict::Refused);
    EXPECT_EQ(f.message.text(), "You are missing one right parenthesis.");
    // A refused equation is not counted as an attempt and leaves both buttons as they were.
    EXPECT_EQ(f.model->state().attempts, 0);
    EXPECT_EQ(f.model->controls().graphEquation, before.graphEquation);
    EXPECT_EQ(f.model->controls().removeGraphs, before.removeGraphs);
}

TEST(PracticeModel, ASecondAttemptSuccessOffersAnotherProblemAtTheSameLevel) {
    PracticeFixture f(PracticeFixture::Levelled(1, 12));
    ASSERT_EQ(f.model->answerText(), "Y=2X-1");
    f.model->GraphEquation("Y=2X-2");
    // After one wrong try, Y=2X-1.1 is a tenth off the target's constant and is judged close
    // enough rather than right.
    const Judgement j = f.model->GraphEquation("Y=2X-1.1");
    EXPECT_EQ(j.verdict, Verdict::CloseEnough);
    EXPECT_EQ(f.message.text(), "Close enough.");
    EXPECT_EQ(f.model->controls().anotherProblem, (ButtonState{true, true}));
    EXPECT_EQ(f.model->controls().defaultButton, PracticeButton::AnotherProblem);
    EXPECT_FALSE(f.model->controls().nextLevel.visible);
    // Success after the first attempt keeps level 12 and offers Another Problem in place of Next
    // Level.
    EXPECT_EQ(f.model->state().currentLevel, 12);

    f.model->AnotherProblem();
    EXPECT_EQ(f.model->state().currentLevel, 12);
    // This is the pool's next level-12 target under the same numbers.
    EXPECT_EQ(f.model->answerText(), "Y=3X-2");
    EXPECT_FALSE(f.model->controls().anotherProblem.visible);
}

TEST(PracticeModel, SeeAnswerBlocksPromotion) {
    PracticeFixture f(PracticeFixture::Levelled(3, 1));
    ASSERT_EQ(f.model->answerText(), "X^2+Y^2=2^2");
    f.model->SeeAnswer();
    EXPECT_TRUE(f.model->state().answerSeen);
    EXPECT_TRUE(f.model->controls().answerShown);
    EXPECT_EQ(f.model->controls().seeAnswer, (ButtonState{true, false}));
    EXPECT_FALSE(f.answer.callsOf(Kind::Text).empty());

    // X^2+Y^2=4 is the shown circle X^2+Y^2=2^2, so it is right. The seen answer still keeps Next
    // Level hidden and the level at 1.
    EXPECT_EQ(f.model->GraphEquation("X^2+Y^2=4").verdict, Verdict::Right);
    EXPECT_TRUE(f.model->controls().anotherProblem.visible);
    EXPECT_FALSE(f.model->controls().nextLevel.visible);
    EXPECT_EQ(f.model->state().currentLevel, 1);

    f.answer.forgetCalls();
    f.model->AnotherProblem();
    EXPECT_FALSE(f.model->controls().answerShown);
    EXPECT_FALSE(f.model->state().answerSeen);
    ASSERT_FALSE(f.answer.calls().empty());
    // Another Problem clears the answer surface first and resets answerSeen for the new target.
    EXPECT_EQ(f.answer.calls().front().kind, Kind::Clear);
    // A repaint draws the answer only while it is shown.
    f.answer.forgetCalls();
    f.model->RepaintAnswer();
    EXPECT_TRUE(f.answer.calls().empty());
}

TEST(PracticeModel, TheTopLevelEndsWithTheCongratulation) {
    for (const auto& [type, level] : {std::pair{1, 20}, std::pair{3, 10}}) {
        PracticeFixture f(PracticeFixture::Levelled(type, level));
        // Each top level, 20 for Lines and 10 for Circles, is answered with its own target text.
        EXPECT_EQ(f.model->GraphEquation(f.model->answerText()).verdict, Verdict::Right);
        EXPECT_EQ(f.message.text(), "Right!  Congratulations!  You have completed the top level.");
        const PracticeControls& c = f.model->controls();
        EXPECT_FALSE(c.nextLevel.visible);
        EXPECT_FALSE(c.anotherProblem.visible);
        // No button is offered as the default once the top level is done.
        EXPECT_EQ(c.defaultButton, PracticeButton::None);
        EXPECT_EQ(f.model->state().currentLevel, level);
    }
}

TEST(PracticeModel, RandomLevelsOfferAnotherProblemAndShowNoLevelBox) {
    // A random-levels start over types 1, 5 and 6, with four scripted numbers instead of the
    // single 0.99.
    PracticeFixture f(PracticeStart{RandomLevelsChoice, 0, 0, {1, 5, 6}}, false, {0.3, 0.8, 0.55, 0.1});
    EXPECT_EQ(f.model->caption(), "Duvadi & Duvidedev Ivurud -- Mixed Graphs");
    EXPECT_EQ(f.model->menuItem(), -1);
    EXPECT_FALSE(f.model->controls().levelBoxShown);
    for (int problem = 0; problem < 9; ++problem) {
        const int type = f.model->state().currentType;
        // The asymptote button appears for the hyperbola types 5 and 6 while a problem is open,
        // and is hidden once it is solved.
        EXPECT_EQ(f.model->controls().showAsymptotes.visible, type >= 5) << "problem " << problem;
        EXPECT_EQ(f.model->GraphEquation(f.model->answerText()).verdict, Verdict::Right)
            << f.model->answerText();
        EXPECT_TRUE(f.model->controls().anotherProblem.visible);
        EXPECT_FALSE(f.model->controls().nextLevel.visible);
        EXPECT_FALSE(f.model->controls().showAsymptotes.visible);
        f.model->AnotherProblem();
        EXPECT_FALSE(f.model->controls().levelBoxShown);
    }
}

TEST(PracticeModel, MenuItemsToCheck) {
    // The checked menu item is the Practice item of the start's type, with both hyperbola types on
    // item 4. A random-levels start with one type checks that type's item too.
    EXPECT_EQ(PracticeFixture(PracticeFixture::Levelled(4, 1)).model->menuItem(), 3);
    EXPECT_EQ(PracticeFixture(PracticeFixture::Levelled(6, 1)).model->menuItem(), 4);
    EXPECT_EQ(PracticeFixture(PracticeStart{RandomLevelsChoice, 3, 0, {3}}).model->menuItem(), 2);
    EXPECT_EQ(PracticeFixture(PracticeStart{RandomLevelsChoice, 6, 0, {6}}).model->menuItem(), 4);
    EXPECT_EQ(PracticeFixture(PracticeFixture::Levelled(6, 1)).model->caption(),
              "Duvadi & Duvidedev Ivurud -- Hyperbolas");
}

TEST(PracticeModel, RefusesAStartNoChoiceScreenGives) {
    testing_support::FakePracticeHost host;
    RecordingSurface grid, answer;
    StoredMessageLine message;
    SequenceRandom random({0.5});
    // None of these starts can come from the choice screens: level 11 for Circles, level 0, type
    // 7, an empty type list and a list with type 7. The constructor throws invalid_argument for
    // every one.
    for (const PracticeStart& bad :
         {PracticeStart{3, 3, 11, {3}}, PracticeStart{1, 1, 0, {1}}, PracticeStart{7, 1, 1, {1}},
          PracticeStart{6, 0, 0, {}}, PracticeStart{6, 0, 0, {1, 7}}}) {
        EXPECT_THROW(PracticeModel(bad, host, {grid, answer}, message, random, false), std::invalid_argument);
    }
}

TEST(PracticeModel, ShowAsymptotesDrawsBothSegmentsInGreyAndRemoveGraphsKeepsThem) {
    PracticeFixture f(PracticeFixture::Levelled(5, 3));
    ASSERT_EQ(f.model->answerText(), "Y^2-X^2=1");
    EXPECT_EQ(f.model->controls().showAsymptotes, (ButtonState{true, true}));
    f.grid.forgetCalls();
    f.model->ShowAsymptotes();
    EXPECT_TRUE(f.model->state().asymptotesShown);
    // Y^2-X^2=1 has asymptotes Y=X and Y=-X. Clipped to y from -8 to 8, they run from x = -8 to 8.
    // At 30 pixels a unit from column 300 that is columns 60 and 540, and rows 480 and 0.
    const std::vector<RecordingSurface::Call> grey = {
        RecordingSurface::lineCall(540, 480, 60, 0, practice_colours::Asymptote),
        RecordingSurface::lineCall(60, 480, 540, 0, practice_colours::Asymptote)};
    EXPECT_EQ(f.grid.callsOf(Kind::Line), grey);

    f.model->GraphEquation("Y^2-X^2=4");
    EXPECT_TRUE(f.model->controls().removeGraphs.enabled);
    f.grid.forgetCalls();
    // Remove Graphs clears and redraws the grid, disables itself and returns focus to the entry.
    f.model->RemoveGraphs();
    EXPECT_FALSE(f.model->controls().removeGraphs.enabled);
    EXPECT_EQ(f.host.focus, "entry");
    const auto calls = f.grid.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().kind, Kind::Clear);
    std::vector<RecordingSurface::Call> lines = f.grid.callsOf(Kind::Line);
    ASSERT_GE(lines.size(), 3u);
    // The grid, the target in cyan and the asymptotes last; no red or blue answer.
    EXPECT_EQ(std::vector<RecordingSurface::Call>(lines.end() - 2, lines.end()), grey);
    int cyan = 0;
    for (const auto& call : lines) {
        EXPECT_NE(call.colour, practice_colours::Answer);
        EXPECT_NE(call.colour, practice_colours::NearAnswer);
        cyan += call.colour == practice_colours::Target;
    }
    EXPECT_GT(cyan, 0);
}

TEST(PracticeModel, MouseReadoutUntilTheProblemIsSolved) {
    PracticeFixture f(PracticeFixture::Levelled(1, 1));
    // Pixels map as x = -10 + px/30 and y = 8 - py/30, so (0, 0) is the top-left corner at (-10,
    // 8).
    EXPECT_EQ(f.model->MouseOverGrid(0, 0), "Mouse is at  x = -10.00   y = 8.00");
    // The same position twice gives no new readout.
    EXPECT_EQ(f.model->MouseOverGrid(0, 0), std::nullopt);
    EXPECT_EQ(f.model->MouseOverGrid(300, 240), "Mouse is at  x = 0   y = 0");
    // Row 480 gives y = 8 - 16 = -8. x = 15/30 shows as .50 without a leading zero, and an exact
    // zero shows as 0.
    EXPECT_EQ(f.model->MouseOverGrid(315, 480), "Mouse is at  x = .50   y = -8.00");
    // Row 1 gives y = 8 - 1/30, about 7.97.
    EXPECT_EQ(f.model->MouseOverGrid(600, 1), "Mouse is at  x = 10.00   y = 7.97");
    f.model->MouseLeftGrid();
    // Leaving the grid forgets the last position, so the same point reports again.
    EXPECT_EQ(f.model->MouseOverGrid(600, 1), "Mouse is at  x = 10.00   y = 7.97");
    f.model->GraphEquation("Y=1");
    // Once the problem is solved, no readout is given.
    EXPECT_EQ(f.model->MouseOverGrid(10, 10), std::nullopt);
}

}  // namespace
}  // namespace quorvane
