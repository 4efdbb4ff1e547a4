// The practice's menu items and choice screens driven offscreen through the real main window: the
// level choice with its key filter and beep, the hyperbola choice, Mixed Graphs, the menu checks,
// and a broken level table.
#include <QLabel>
#include <QMenu>
#include <algorithm>

#include "PracticeScreenFixture.h"

namespace quorvane::testing {
namespace {

// The tone recorded for each rejected key in the level box.
constexpr RecordingToneGenerator::Tone Beep{261, 160};

// Item 0 opens the level choice. Its OK stays disabled until an option is picked, and the level
// box stays hidden.
TEST_F(PracticeScreenTest, LinesOpensTheLevelChoiceAndEasyProblemsStartAtLevelOne) {
    LQChoose* choice = choose<LQChoose>(0);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->title().text(), "Lines");
    EXPECT_EQ(choice->windowTitle(), "Duvadi & Duvidedev Ivurud -- Lines");
    EXPECT_TRUE(item("mnuLQPractice(0)")->isChecked());
    EXPECT_TRUE(mdi->menu(QStringLiteral("mnuLQMenu"))->menuAction()->isVisible());
    EXPECT_FALSE(choice->okButton().isEnabled());
    EXPECT_FALSE(choice->levelBox().isVisible());

    click(choice->option(1));
    EXPECT_TRUE(choice->okButton().isEnabled());
    LQGrid* s = ok(*choice);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "Duvadi & Duvidedev Ivurud -- Lines");
    EXPECT_EQ(s->levelLabel().text(), "Level 1\nof 20");
    EXPECT_TRUE(s->levelFrame().isVisible());
    EXPECT_EQ(s->model().answerText(), "Y=1");
    EXPECT_TRUE(item("mnuLQPractice(0)")->isChecked()) << "the practice checks the item that opened it";
    // Opening the grid closes the choice screen, leaving one screen open.
    EXPECT_EQ(mdi->findScreen(QStringLiteral("LQChoose")), nullptr) << "the choice screen has closed";
    EXPECT_EQ(mdi->openScreenCount(), 1);

    // Each choice opens another practice window.
    ASSERT_NE(openEasyFirst(2), nullptr);
    EXPECT_EQ(openPracticeScreens(), 2);
    EXPECT_TRUE(item("mnuLQPractice(2)")->isChecked());
    EXPECT_FALSE(item("mnuLQPractice(0)")->isChecked());
}

// Circles allow levels 1 to 10. Option 2 shows the level box, focuses it, and keeps OK disabled
// until a level is typed.
TEST_F(PracticeScreenTest, AStartingLevelOfFifteenCannotBeTypedForCircles) {
    LQChoose* choice = choose<LQChoose>(2);
    ASSERT_NE(choice, nullptr);
    click(choice->option(2));
    EXPECT_TRUE(choice->levelBox().isVisible());
    EXPECT_TRUE(choice->levelLabel().isVisible());
    EXPECT_EQ(choice->levelLabel().text(), "Enter a starting level, from 1 to 10:");
    EXPECT_TRUE(choice->levelBox().hasFocus());
    EXPECT_FALSE(choice->okButton().isEnabled()) << "OK waits for a level";

    // The 1 is kept, but the 5 would make 15, above 10, so it is refused with one beep. A letter
    // is refused with a second beep.
    QTest::keyClicks(&choice->levelBox(), "15");
    EXPECT_EQ(choice->levelBox().text(), "1");
    EXPECT_EQ(tones.tones(), std::vector<RecordingToneGenerator::Tone>{Beep});
    EXPECT_TRUE(choice->okButton().isEnabled());
    QTest::keyClicks(&choice->levelBox(), "x");
    EXPECT_EQ(choice->levelBox().text(), "1");
    EXPECT_EQ(tones.tones().size(), 2u);
    // Editing keys pass: Backspace empties the box and OK waits again.
    QTest::keyClick(&choice->levelBox(), Qt::Key_Backspace);
    EXPECT_EQ(choice->levelBox().text(), "");
    EXPECT_FALSE(choice->okButton().isEnabled());
    EXPECT_EQ(tones.tones().size(), 2u);
    // A leading 0 is not kept, so "07" leaves 7.
    QTest::keyClicks(&choice->levelBox(), "07");
    EXPECT_EQ(choice->levelBox().text(), "7") << "0 alone is no level";

    // Enter in the box presses OK.
    QTest::keyClick(&choice->levelBox(), Qt::Key_Return);
    settle();
    auto* s = qobject_cast<LQGrid*>(mdi->activeScreen());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model().state().currentLevel, 7);
    EXPECT_EQ(s->levelLabel().text(), "Level 7\nof 10");
    EXPECT_TRUE(item("mnuLQPractice(2)")->isChecked());
}

// Option 3 gives random levels: the level frame is hidden and the first level is at least 7.
TEST_F(PracticeScreenTest, MixedDifficultyGivesRandomLevelsWithoutTheLevelBox) {
    LQChoose* choice = choose<LQChoose>(1);
    ASSERT_NE(choice, nullptr);
    click(choice->option(3));
    LQGrid* s = ok(*choice);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model().state().menuChoice, RandomLevelsChoice);
    EXPECT_FALSE(s->levelFrame().isVisible());
    EXPECT_GE(s->model().state().currentLevel, 7) << "random parabolas skip the first six levels";
    EXPECT_TRUE(item("mnuLQPractice(1)")->isChecked());
}

TEST_F(PracticeScreenTest, HyperbolasChooseTheirKindBeforeTheLevel) {
    LQHyper* hyper = choose<LQHyper>(4);
    ASSERT_NE(hyper, nullptr);
    EXPECT_EQ(hyper->windowTitle(), "Zivave zaz Iradorovo Roreva -- Hyperbolas");
    EXPECT_TRUE(item("mnuLQPractice(4)")->isChecked());
    EXPECT_FALSE(hyper->okButton().isEnabled());
    // The squares of the first option stand after its X and after its Y.
    const QRadioButton& first = hyper->option(1);
    // Both squares must sit right of the text up to the X, in order, and inside the option's
    // width.
    const int afterX = first.fontMetrics().horizontalAdvance(QStringLiteral("Hyperbolas like  X"));
    EXPECT_GT(hyper->square(0).x(), afterX);
    EXPECT_LT(hyper->square(0).x(), hyper->square(1).x());
    EXPECT_LT(hyper->square(1).geometry().right(), first.width());

    click(hyper->option(2));
    EXPECT_TRUE(hyper->okButton().isEnabled());
    EXPECT_FALSE(hyper->option(2).hasFocus()) << "the option keeps no focus mark";
    // Hyperbola option 2 leads to type 6. The kind chooser closes, and its level choice still
    // ranges 1 to 10.
    auto* choice = ok<LQChoose>(*hyper);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->choice().type(), 6);
    EXPECT_EQ(choice->title().text(), "Hyperbolas");
    EXPECT_EQ(choice->levelLabel().text(), "Enter a starting level, from 1 to 10:");
    EXPECT_TRUE(item("mnuLQPractice(4)")->isChecked());
    EXPECT_EQ(mdi->findScreen(QStringLiteral("LQHyper")), nullptr);

    click(choice->option(1));
    LQGrid* s = ok(*choice);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model().state().currentType, 6);
    EXPECT_EQ(s->model().answerText(), "XY=1");
    EXPECT_TRUE(shown(s, "btnShowAsymptotes"));
    EXPECT_TRUE(item("mnuLQPractice(4)")->isChecked());
}

// OK follows whether any box is checked, and Return does nothing while OK is disabled.
TEST_F(PracticeScreenTest, MixedGraphsNeedsACheckedBoxAndBringsBothKindsOfHyperbola) {
    LQMixed* mixed = choose<LQMixed>(-1);
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->windowTitle(), "Zivave zaz Iradorovo Roreva -- Mixed Graphs");
    EXPECT_TRUE(item("mnuLQMixedGraphs")->isChecked());
    EXPECT_FALSE(mixed->okButton().isEnabled());
    click(mixed->box(0));
    EXPECT_TRUE(mixed->okButton().isEnabled());
    click(mixed->box(0));
    EXPECT_FALSE(mixed->okButton().isEnabled()) << "unchecking the last box disables OK again";
    press(Qt::Key_Return);
    EXPECT_EQ(mdi->activeScreen(), mixed) << "Enter does nothing while OK is off";

    click(mixed->box(0));
    click(mixed->box(4));
    LQGrid* s = ok(*mixed);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "Duvadi & Duvidedev Ivurud -- Mixed Graphs");
    const PracticeState& state = s->model().state();
    // Only the first four entries of the type list are compared.
    EXPECT_EQ(std::vector<int>(state.typeList.begin(), state.typeList.begin() + 4),
              (std::vector<int>{3, 1, 5, 6}));
    EXPECT_EQ(state.menuChoice, RandomLevelsChoice);
    EXPECT_FALSE(s->levelFrame().isVisible());
    EXPECT_TRUE(item("mnuLQMixedGraphs")->isChecked());

    // One cycle of three problems holds a line and a hyperbola of each kind.
    std::vector<int> types;
    // Each problem is answered with its own text, and Return presses Another Problem. The types
    // seen over three problems, once sorted, must be 1, 5 and 6.
    for (int problem = 0; problem < 3; ++problem) {
        types.push_back(s->model().state().currentType);
        answer(s->model().answerText());
        ASSERT_TRUE(shown(s, "btnAnotherProblem")) << s->messageText();
        press(Qt::Key_Return);
    }
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<int>{1, 5, 6}));
}

// The table text is malformed. Opening a practice then shows one dialog naming field 8, stops the
// program once, and leaves no practice screen open.
TEST_F(PracticeScreenTest, ABrokenLevelTableIsShownAndTheProgramStops) {
    levelTable = "3,6,6,9,4,3,24,17";
    makeDisplay(DisplayMetrics{1280, 1024, 15, 15});
    LQChoose* choice = choose<LQChoose>(0);
    ASSERT_NE(choice, nullptr);
    click(choice->option(1));
    click(choice->okButton());
    settle();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "Duvadi & Duvidedev Ivurud");
    EXPECT_NE(dialogs.shown()[0].text.find("field 8"), std::string::npos) << dialogs.shown()[0].text;
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(openPracticeScreens(), 0);
}

}  // namespace
}  // namespace quorvane::testing
