// The practice screen driven offscreen as a student drives it: answers typed and graphed with Enter
// (wrong, close, right), See Answer, Next Level and Another Problem, the top level, Show Asymptotes
// and Remove Graphs, the mouse read-out, the Edit menu, and the small-display layout.
#include <QMenu>

#include "PracticeScreenFixture.h"
#include "practice/AnswerLayout.h"
#include "practice/PracticeTexts.h"

namespace quorvane::testing {
namespace {

// The grid rows of y = 1, 2 and 1.1 on the standard grid (row 240 is the x-axis, 30 pixels a unit).
constexpr int RowOfY1 = 210;
// Row = 240 - y * 30: y = 2 gives 180, and y = 1.1 gives 240 - 33 = 207.
constexpr int RowOfY2 = 180;
constexpr int RowOfY11 = 207;

// More than 590 pixels of a grid row in one colour means a horizontal line spans nearly the whole
// grid.
TEST_F(PracticeScreenTest, AWrongAnswerThenACloseOneOffersAnotherProblem) {
    LQGrid* s = openEasyFirst(0);
    ASSERT_NE(s, nullptr);
    EXPECT_GT(inRow(s, RowOfY1, practice_colours::Target), 590) << "the target Y=1 in cyan";
    EXPECT_TRUE(shown(s, "btnOK"));
    EXPECT_FALSE(enabled(s, "btnOK"));
    EXPECT_TRUE(enabled(s, "btnSeeAnswer"));
    EXPECT_FALSE(enabled(s, "btnRemoveGraphs"));
    EXPECT_FALSE(shown(s, "btnShowAsymptotes"));
    EXPECT_EQ(s->equationCaption().text(), "Equation:");
    // right() + 1 is the first column after the caption, so the gap to the box is exactly 10.
    EXPECT_EQ(s->equationCaption().geometry().right() + 1 + 10, s->equationBox().x())
        << "\"Equation:\" stands 10 pixels left of the box";

    answer("y=2");
    EXPECT_EQ(s->messageText(), "Try again.  Edit this equation, or enter another.");
    EXPECT_GT(inRow(s, RowOfY2, practice_colours::Answer), 590) << "the answer in red";
    EXPECT_EQ(s->boxText(), "y=2") << "the equation stays for editing";
    // An unedited equation cannot be graphed again. Pressing Return next therefore leaves the
    // attempt count at 1.
    EXPECT_FALSE(enabled(s, "btnOK")) << "until it is edited";
    EXPECT_TRUE(enabled(s, "btnRemoveGraphs"));
    press(Qt::Key_Return);
    EXPECT_EQ(s->model().state().attempts, 1) << "Enter does nothing while Graph Equation is off";

    // Remove Graphs clears only the answer lines and then disables itself.
    click(*s->button(QStringLiteral("btnRemoveGraphs")));
    EXPECT_EQ(inRow(s, RowOfY2, practice_colours::Answer), 0);
    EXPECT_GT(inRow(s, RowOfY1, practice_colours::Target), 590) << "the target stays";
    EXPECT_FALSE(enabled(s, "btnRemoveGraphs"));

    // Because this is a second attempt, a close answer offers Another Problem and never Next
    // Level. The answer controls are hidden and the box is disabled.
    answer("y=1.1");
    EXPECT_EQ(s->messageText(), "Close enough.");
    EXPECT_GT(inRow(s, RowOfY11, practice_colours::NearAnswer), 590) << "a near answer in blue";
    EXPECT_TRUE(shown(s, "btnAnotherProblem")) << "a second attempt does not move up";
    EXPECT_FALSE(shown(s, "btnNextLevel"));
    for (const char* gone : {"btnOK", "btnSeeAnswer", "btnRemoveGraphs"})
        EXPECT_FALSE(shown(s, gone)) << gone;
    EXPECT_FALSE(s->equationBox().isEnabled());
    // Focus on the grid means typed keys reach no box. Return then presses the default button,
    // Another Problem, which keeps level 1, deals Y=2, clears the box and the message, and redraws
    // the grid.
    EXPECT_TRUE(s->gridWidget().hasFocus());
    // Typing goes nowhere now; Enter presses the default button.
    QTest::keyClicks(keyTarget(), "7");
    EXPECT_EQ(s->boxText(), "y=1.1");
    press(Qt::Key_Return);
    EXPECT_EQ(s->model().state().currentLevel, 1);
    EXPECT_EQ(s->model().answerText(), "Y=2");
    EXPECT_EQ(s->boxText(), "");
    EXPECT_EQ(s->messageText(), "");
    EXPECT_FALSE(shown(s, "btnAnotherProblem"));
    EXPECT_TRUE(s->equationBox().isEnabled());
    EXPECT_EQ(inRow(s, RowOfY11, practice_colours::NearAnswer), 0) << "the grid is drawn afresh";
}

TEST_F(PracticeScreenTest, AFirstTryRightAnswerMovesUpALevel) {
    LQGrid* s = openEasyFirst(0);
    ASSERT_NE(s, nullptr);
    // Another form of the same line is judged on the graph, not the text.
    answer("2y=2");
    EXPECT_EQ(s->messageText(), "Right!");
    EXPECT_TRUE(shown(s, "btnNextLevel"));
    EXPECT_TRUE(s->button(QStringLiteral("btnNextLevel"))->isDefault());
    EXPECT_FALSE(shown(s, "btnAnotherProblem"));
    // Next Level raises the label to level 2, deals a new target and gives the keyboard back to
    // the box.
    click(*s->button(QStringLiteral("btnNextLevel")));
    EXPECT_EQ(s->levelLabel().text(), "Level 2\nof 20");
    EXPECT_EQ(s->model().answerText(), "Y=-2");
    EXPECT_TRUE(s->equationBox().isEnabled());
    QTest::keyClicks(keyTarget(), "y");
    EXPECT_EQ(s->boxText(), "y") << "the box has the keyboard again";

    // A line for a parabola is another kind of graph, however near.
    LQGrid* parabola = openEasyFirst(1);
    ASSERT_NE(parabola, nullptr);
    ASSERT_EQ(parabola->model().answerText(), "Y=X^2");
    answer("y=0");
    EXPECT_EQ(parabola->messageText(), "Try again.  Edit this equation, or enter another.");
    // An unknown form and a refusal are not attempts: only y=0 counted. A refusal's message also
    // carries no edit prompt.
    answer("y=x^3");
    EXPECT_EQ(parabola->messageText(),
              "This program doesn't understand that form.  Edit this equation, or enter another.");
    answer("y=(x");
    EXPECT_EQ(parabola->messageText(), "You are missing one right parenthesis.");
    EXPECT_EQ(parabola->model().state().attempts, 1) << "only a graphed answer is an attempt";
}

TEST_F(PracticeScreenTest, SeeAnswerShowsTheAnswerAndBlocksPromotion) {
    LQGrid* s = openEasyFirst(2);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->model().answerText(), "X^2+Y^2=2^2");
    EXPECT_FALSE(s->answerBox().isVisible());
    click(*s->button(QStringLiteral("btnSeeAnswer")));
    EXPECT_TRUE(s->answerBox().isVisible());
    EXPECT_FALSE(enabled(s, "btnSeeAnswer"));
    // The answer is printed, ending two pixels before the box's right edge.
    const ImagePlotSurface& box = s->answerBox().surface();
    // Finds the rightmost non-white column of the answer box. It must lie within 16 pixels of the
    // right edge and no nearer than 3.
    int rightmost = -1;
    for (int x = 0; x < box.width(); ++x)
        for (int y = 0; y < box.height(); ++y)
            if (box.pixel(x, y) != colours::White) rightmost = std::max(rightmost, x);
    EXPECT_GT(rightmost, box.width() - 16);
    EXPECT_LE(rightmost, box.width() - 3);

    // After See Answer, even a right answer offers Another Problem instead of Next Level.
    answer("x^2+y^2=4");
    EXPECT_EQ(s->messageText(), "Right!");
    EXPECT_TRUE(shown(s, "btnAnotherProblem"));
    EXPECT_FALSE(shown(s, "btnNextLevel"));
    press(Qt::Key_Return);
    EXPECT_FALSE(s->answerBox().isVisible()) << "the answer goes with its problem";
    EXPECT_EQ(s->model().state().currentLevel, 1);
    EXPECT_TRUE(enabled(s, "btnSeeAnswer"));
}

// At the last level a right answer hides every button, and Return deals nothing new.
TEST_F(PracticeScreenTest, TheTopLevelEndsWithTheCongratulation) {
    LQGrid* s = openAtLevel(0, "20");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->levelLabel().text(), "Level 20\nof 20");
    answer(s->model().answerText());
    EXPECT_EQ(s->messageText(), "Right!  Congratulations!  You have completed the top level.");
    for (const char* button :
         {"btnOK", "btnNextLevel", "btnAnotherProblem", "btnSeeAnswer", "btnRemoveGraphs"})
        EXPECT_FALSE(shown(s, button)) << button;
    const std::string answerText = s->model().answerText();
    press(Qt::Key_Return);
    EXPECT_EQ(s->model().answerText(), answerText) << "nothing follows the top level";
    EXPECT_EQ(mdi->activeScreen(), s) << "the screen stays open";
}

// The hyperbola kind chooser comes first; option 2 with level 3 then deals Y^2-X^2=1.
TEST_F(PracticeScreenTest, ShowAsymptotesDrawsThemInGreyAndRemoveGraphsKeepsThem) {
    LQHyper* hyper = choose<LQHyper>(4);
    ASSERT_NE(hyper, nullptr);
    click(hyper->option(1));
    auto* choice = ok<LQChoose>(*hyper);
    ASSERT_NE(choice, nullptr);
    click(choice->option(2));
    QTest::keyClicks(&choice->levelBox(), "3");
    LQGrid* s = ok(*choice);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->model().answerText(), "Y^2-X^2=1");
    EXPECT_TRUE(shown(s, "btnShowAsymptotes"));
    // The asymptotes Y = X and Y = -X pass (3, 3) and (3, -3): pixels (390, 150) and (390, 330).
    EXPECT_EQ(gridPixel(s, 390, 150), colours::White);
    click(*s->button(QStringLiteral("btnShowAsymptotes")));
    EXPECT_EQ(gridPixel(s, 390, 150), practice_colours::Asymptote);
    EXPECT_EQ(gridPixel(s, 390, 330), practice_colours::Asymptote);
    EXPECT_TRUE(s->equationBox().isEnabled());

    answer("y^2-x^2=4");
    EXPECT_EQ(s->messageText(), "Try again.  Edit this equation, or enter another.");
    // Remove Graphs keeps the asymptotes. The whole column at x = 0 is then scanned to confirm no
    // answer pixel is left.
    click(*s->button(QStringLiteral("btnRemoveGraphs")));
    EXPECT_EQ(gridPixel(s, 390, 150), practice_colours::Asymptote);
    for (int y = 0; y < 481; ++y)
        ASSERT_NE(gridPixel(s, 300, y), practice_colours::Answer) << "the answer is gone";
}

TEST_F(PracticeScreenTest, TheMouseReadOutFollowsTheGridUntilTheProblemIsSolved) {
    LQGrid* s = openEasyFirst(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mouseText(), "");
    QTest::mouseMove(&s->gridWidget(), QPoint(315, 480));
    EXPECT_EQ(s->mouseText(), "Mouse is at  x = .50   y = -8.00");
    EXPECT_TRUE(s->mouseLocation().isVisible());
    QTest::mouseMove(&s->gridWidget(), QPoint(300, 240));
    EXPECT_EQ(s->mouseText(), "Mouse is at  x = 0   y = 0");
    // Moving over another control clears it.
    QTest::mouseMove(s->button(QStringLiteral("btnSeeAnswer")), QPoint(5, 5));
    EXPECT_EQ(s->mouseText(), "");
    QTest::mouseMove(&s->gridWidget(), QPoint(300, 240));
    // Clearing the read-out also forgets the last pixel printed, so returning to the same pixel
    // prints it again.
    EXPECT_EQ(s->mouseText(), "Mouse is at  x = 0   y = 0") << "the same pixel prints again after a clear";

    // Once the problem is solved, the read-out is emptied and hidden and stays empty on later
    // moves.
    answer("y=1");
    EXPECT_EQ(s->mouseText(), "");
    EXPECT_FALSE(s->mouseLocation().isVisible());
    QTest::mouseMove(&s->gridWidget(), QPoint(10, 10));
    EXPECT_EQ(s->mouseText(), "") << "no read-out once the problem is solved";
}

TEST_F(PracticeScreenTest, EditCommandsGoToTheBoxWhileItTakesKeys) {
    LQGrid* s = openEasyFirst(0);
    ASSERT_NE(s, nullptr);
    QTest::keyClicks(keyTarget(), "y=3");
    // refreshEditMenu is called before each check of menu state, since the checks read the items'
    // enabled flags.
    mdi->refreshEditMenu();
    EXPECT_TRUE(item("mnuEditUndo")->isEnabled());
    // Each undo removes one typed character: y=3 becomes y= and then, after two more, empty. The
    // OK button follows the box text each time.
    item("mnuEditUndo")->trigger();
    EXPECT_EQ(s->boxText(), "y=");
    EXPECT_TRUE(enabled(s, "btnOK"));
    item("mnuEditUndo")->trigger();
    item("mnuEditUndo")->trigger();
    EXPECT_EQ(s->boxText(), "");
    EXPECT_FALSE(enabled(s, "btnOK")) << "Graph Equation follows the box after an undo";
    clipboard.setText("y=1");
    mdi->refreshEditMenu();
    EXPECT_TRUE(item("mnuEditItem(2)")->isEnabled());
    item("mnuEditItem(2)")->trigger();
    EXPECT_EQ(s->boxText(), "y=1");
    EXPECT_TRUE(enabled(s, "btnOK")) << "and after a paste";
    press(Qt::Key_Return);
    EXPECT_EQ(s->messageText(), "Right!");

    // Solved: the box takes no edits.
    mdi->refreshEditMenu();
    for (const char* name :
         {"mnuEditUndo", "mnuEditItem(0)", "mnuEditItem(1)", "mnuEditItem(2)", "mnuEditItem(3)"})
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    item("mnuEditItem(2)")->trigger();
    EXPECT_EQ(s->boxText(), "y=1");
    EXPECT_FALSE(item("mnuFileSave")->isEnabled()) << "the practice never writes files";
}

// An 800 by 600 display opens the twin layout, maximised in its subwindow, with a word-wrapped
// message.
TEST_F(PracticeScreenTest, ASmallDisplayOpensTheTwinLayoutMaximised) {
    makeDisplay(DisplayMetrics{800, 600, 15, 15});
    LQGrid* s = openEasyFirst(0);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->twin());
    EXPECT_EQ(s->objectName(), "LQGrid") << "the twin registers as the plain screen";
    ASSERT_NE(windowOf(s), nullptr);
    EXPECT_TRUE(windowOf(s)->isMaximized());
    EXPECT_TRUE(s->messageLabel().wordWrap());
    // Everything fits an 800 x 600 display under the menu bar.
    for (QWidget* w : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_LE(w->geometry().right(), 800) << w->objectName().toStdString();
        // 562 is the bottom limit below the menu bar that every direct child must stay inside.
        EXPECT_LE(w->geometry().bottom(), 562) << w->objectName().toStdString();
    }

    answer("y=20");
    EXPECT_EQ(s->messageText(), "Your graph is not on the screen.  \nEdit this equation,\nor enter another.");
    QTest::mouseMove(&s->gridWidget(), QPoint(1, 1));
    // (1, 1) gives x = -299 / 30 = -9.97 and y = 239 / 30 = 7.97. The twin prints them with a
    // single space after "at".
    EXPECT_EQ(s->mouseText(), "Mouse is at x = -9.97   y = 7.97") << "on two lines";

    // The answer on two lines, both from 48 pixels in.
    click(*s->button(QStringLiteral("btnSeeAnswer")));
    EXPECT_TRUE(s->answerBox().isVisible());
    const std::vector<AnswerPiece> pieces =
        LayoutAnswer(s->answerBox().surface(), s->model().answerText(), true);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.front().x, 48);
    EXPECT_GT(pieces[1].y, pieces.front().y);

    // A twin made smaller fills the main window again when it is activated.
    QMdiSubWindow* window = windowOf(s);
    window->showNormal();
    openEasyFirst(2);
    mdi->workspace()->setActiveSubWindow(window);
    settle();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(item("mnuLQPractice(0)")->isChecked());
}

// Long answers are measured as they are printed: in the program's fonts they still end two pixels
// before the box's edge (a fault found by looking at the screen: the last exponent fell off).
TEST_F(PracticeScreenTest, TheLongestAnswersFitTheirBox) {
    // Both layouts are checked, with the display remade before each.
    for (const bool small : {false, true}) {
        makeDisplay(small ? DisplayMetrics{800, 600, 15, 15} : DisplayMetrics{1280, 1024, 15, 15});
        LQGrid* s = openEasyFirst(3);
        ASSERT_NE(s, nullptr);
        ImagePlotSurface& box = s->answerBox().surface();
        for (const char* text :
             {"(X+5)^2/8^2+(Y-3)^2/5^2=1", "(X-4)^2/2^2-(Y+3)^2/4^2=1", "Y=-.5(X-2)^2+3"}) {
            const std::vector<AnswerPiece> pieces = LayoutAnswer(box, text, small);
            ASSERT_FALSE(pieces.empty());
            const AnswerPiece& last = pieces.back();
            // The end is the last piece's start plus its measured width plus one extra pixel. The
            // large layout must end exactly 2 pixels from the edge; the small one at most there.
            const int end = last.x + box.textWidth(last.text) + 1;
            if (small) {
                // Both lines from 48 pixels in, the equation inside the box.
                EXPECT_EQ(pieces.front().x, 48) << text;
                EXPECT_LE(end, box.width() - 2) << text;
            } else {
                EXPECT_GE(pieces.front().x, 0) << text;
                EXPECT_EQ(end, box.width() - 2) << text;
            }
        }
    }
}

}  // namespace
}  // namespace quorvane::testing
