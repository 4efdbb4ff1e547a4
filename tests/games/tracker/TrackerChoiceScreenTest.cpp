// Tracker's choice screens driven offscreen through the main window: TRPractice, the two-step type
// choice of TRChoose with its not-xor marks and its Cancel rules, and TRExpert.
#include <QMdiSubWindow>

#include "TrackerScreenFixture.h"
#include "engine/figures/TrackerMarks.h"
#include "games/tracker/TrackerDisplay.h"

namespace quorvane::testing {
namespace {

// The pixels of the mark area around option k's mark in the colour.
int markPixels(TRChoose* s, int option, Colour colour) {
    const QPoint c = s->markCentre(option);
    // The box spans c.x-8 to c.x+8 and c.y-7 to c.y+7, which is 17 × 15 = 255 pixels. All of them
    // are white when no mark is drawn there.
    return count(s->markArea().surface(), QRect(c.x() - 8, c.y() - 7, 17, 15), colour);
}

TEST_F(TrackerScreenTest, PracticeAsksOneOrTwoGraphsThenTheTypesWithTheirMarks) {
    choose("mnuTRPractice");
    auto* practice = active<TRPractice>();
    ASSERT_NE(practice, nullptr);
    EXPECT_EQ(practice->windowTitle(), "Tracker -- Practice");
    EXPECT_EQ(practice->title().text(), "Practice");
    EXPECT_EQ(practice->header().text(),
              "  You can practice finding just one or two hidden graphs.  No score is kept during practice.");
    EXPECT_EQ(practice->frame().title(), "Select an option:");
    EXPECT_EQ(practice->option(1).text(), "Practice finding one graph");
    EXPECT_EQ(practice->option(2).text(), "Practice finding two graphs");
    EXPECT_TRUE(item("mnuTRPractice")->isChecked());
    // OK stays disabled until an option is picked, so Enter leaves the screen open.
    EXPECT_FALSE(practice->okButton().isEnabled());
    press(Qt::Key_Return);
    EXPECT_EQ(active<TRPractice>(), practice) << "Enter does nothing before a choice";

    // Practice options are numbered by graph count, 1 or 2.
    pick(practice->option(2));
    EXPECT_TRUE(practice->okButton().isEnabled());
    click(&practice->okButton());
    auto* types = active<TRChoose>();
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->windowTitle(), "Tracker");
    EXPECT_EQ(types->title().text(), "Practice");
    EXPECT_EQ(types->graphsLine().text(), "There will be 2 graphs to find.");
    EXPECT_EQ(types->promptLines()[0], "Choose a type of graph to be marked");
    EXPECT_EQ(types->promptLines()[1], "with ");
    EXPECT_TRUE(visible(types->cancelButton())) << "Cancel is shown in practice";
    EXPECT_FALSE(types->okButton().isEnabled());
    // Type options are indexed from 0, while the chosen types are numbered from 1: option 2,
    // Circle, is stored as type 3.
    const char* names[5] = {"Line", "Parabola", "Circle", "Ellipse", "Hyperbola (two kinds)"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(types->option(k).text().toStdString(), names[k]);

    // The small X goes beside the type chosen for the X's, and moves with the choice.
    pick(types->option(0));
    EXPECT_GT(markPixels(types, 0, XMarkColour), 10);
    pick(types->option(2));
    // Drawing the X again in not-xor at its old place erases it, leaving all 255 pixels of that
    // box white.
    EXPECT_EQ(markPixels(types, 0, XMarkColour), 0) << "drawn again in not-xor, the old mark is gone";
    EXPECT_EQ(markPixels(types, 0, colours::White), 17 * 15);
    EXPECT_GT(markPixels(types, 2, XMarkColour), 10);
    EXPECT_TRUE(types->okButton().isEnabled());

    click(&types->okButton());
    // The second step: a different type for the O's.
    EXPECT_EQ(types->markBeingChosen(), 2);
    EXPECT_EQ(types->promptLines()[0], "Now choose a different type of graph");
    EXPECT_EQ(types->promptLines()[1], "to be marked with ");
    // The first type's option is disabled and unchecked, so the O's type must differ.
    EXPECT_FALSE(types->option(2).isEnabled());
    EXPECT_FALSE(types->option(2).isChecked());
    EXPECT_FALSE(types->okButton().isEnabled());
    EXPECT_TRUE(visible(types->cancelButton()));
    EXPECT_GT(markPixels(types, 2, XMarkColour), 10) << "the X stays beside the first type";
    pick(types->option(2));
    // Picking the disabled option leaves mark 2's type unset, at 0.
    EXPECT_EQ(types->typeOfMark(2), 0) << "the first type cannot be chosen again";
    pick(types->option(1));
    EXPECT_GT(markPixels(types, 1, OMarkColour), 10);
    click(&types->okButton());

    TRGame* game = active<TRGame>();
    ASSERT_NE(game, nullptr);
    const TrackerChoice& chosen = game->model().choice();
    EXPECT_EQ(chosen.mode, TrackerMode::Practice);
    EXPECT_EQ(chosen.graphs, 2);
    // The X's type is 3, from option 2, and the O's type is 2, from option 1.
    EXPECT_EQ(chosen.typeOf(1), 3);
    EXPECT_EQ(chosen.typeOf(2), 2);
    EXPECT_TRUE(item("mnuTRPractice")->isChecked());
}

TEST_F(TrackerScreenTest, OneGraphOfPracticeTakesOneTypeOnly) {
    // One practice graph takes the single type given, 4, with mark 1, the X.
    TRGame* s = startPractice(4);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model().graphCount(), 1);
    EXPECT_EQ(s->model().hiddenGraphs()[0].type, 4);
    EXPECT_EQ(s->model().hiddenGraphs()[0].mark, 1);
}

TEST_F(TrackerScreenTest, CancelGoesBackToPracticeOnTheFirstTypeAndStartsAgainOnTheSecond) {
    choose("mnuTRPractice");
    auto* practice = active<TRPractice>();
    ASSERT_NE(practice, nullptr);
    pick(practice->option(2));
    click(&practice->okButton());
    auto* types = active<TRChoose>();
    ASSERT_NE(types, nullptr);
    pick(types->option(3));
    // Escape on the first type closes TRChoose and returns to TRPractice.
    press(Qt::Key_Escape);
    EXPECT_NE(active<TRPractice>(), nullptr) << "Cancel on the first type goes back to TRPractice";
    EXPECT_EQ(mdi->findChildren<TRChoose*>().size(), 0u);

    // In a Novice game Cancel waits for the second type, and then restarts the choice.
    choose("mnuTRNoviceStart");
    types = active<TRChoose>();
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->title().text(), "Novice Game");
    EXPECT_EQ(types->graphsLine().text(), "There will be 3 graphs to find.");
    EXPECT_TRUE(item("mnuTRNoviceStart")->isChecked());
    // A Novice game shows no Cancel on the first type. Cancel appears only after OK, for the
    // second type.
    EXPECT_FALSE(visible(types->cancelButton())) << "no Cancel on a Novice game's first type";
    pick(types->option(1));
    click(&types->okButton());
    ASSERT_TRUE(visible(types->cancelButton()));
    pick(types->option(4));
    // Cancel on the second type opens a fresh TRChoose at step 1, with every option enabled and
    // unchecked.
    click(types->cancelButton());
    auto* again = active<TRChoose>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, types);
    EXPECT_EQ(again->markBeingChosen(), 1);
    EXPECT_EQ(again->typeOfMark(1), 0) << "the first choice is lost";
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(again->option(k).isEnabled()) << k;
        EXPECT_FALSE(again->option(k).isChecked()) << k;
    }
    // A mark area that is entirely white shows that neither mark survives the restart.
    EXPECT_EQ(count(again->markArea().surface(),
                    QRect(0, 0, again->markArea().width(), again->markArea().height()), colours::White),
              again->markArea().width() * again->markArea().height());
}

TEST_F(TrackerSmallDisplayTest, AMaximisedChoiceKeepsItsOptionsInPlaceForTheSecondType) {
    choose("mnuTRNoviceStart");
    auto* types = active<TRChoose>();
    ASSERT_NE(types, nullptr);
    auto* window = qobject_cast<QMdiSubWindow*>(types->parentWidget());
    ASSERT_NE(window, nullptr);
    // `settle()` lets the maximised layout take effect before the size and position are recorded.
    window->showMaximized();
    settle();
    const QSize size = types->size();
    // The Parabola option's position is measured in MDI-area coordinates, so any layout shift at
    // step 2 would change it.
    const QPoint parabola = types->option(1).mapTo(mdi.get(), QPoint(0, 0));
    pick(types->option(2));
    click(&types->okButton());
    ASSERT_EQ(types->markBeingChosen(), 2);
    settle();
    EXPECT_EQ(types->size(), size);
    EXPECT_EQ(types->option(1).mapTo(mdi.get(), QPoint(0, 0)), parabola)
        << "a click for the second type lands where it was aimed";
    // OK and Cancel side by side, in the middle.
    EXPECT_EQ(types->okButton().y(), types->cancelButton()->y());
    // OK's right edge lies left of Cancel's x, so the buttons sit side by side without
    // overlapping.
    EXPECT_LT(types->okButton().geometry().right(), types->cancelButton()->x());
}

TEST_F(TrackerScreenTest, ANoviceGameHidesThreeGraphsOfTheTwoChosenTypes) {
    TRGame* s = startNovice(1, 3);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(item("mnuTRNoviceStart")->isChecked());
    const auto& graphs = s->model().hiddenGraphs();
    ASSERT_EQ(graphs.size(), 3u);
    EXPECT_EQ(graphs[0].type, 1);
    EXPECT_EQ(graphs[1].type, 3);
    // Two graphs take the two chosen types in order. The third takes type 1 when it bears mark 1,
    // and type 3 otherwise.
    EXPECT_EQ(graphs[2].type, graphs[2].mark == 1 ? 1 : 3) << "the third takes its mark's type";
}

TEST_F(TrackerScreenTest, ExpertDrawsTwoDifferentTypesAndShowsNoLegendText) {
    choose("mnuTRExpertStart");
    auto* expert = active<TRExpert>();
    ASSERT_NE(expert, nullptr);
    EXPECT_EQ(expert->windowTitle(), "Tracker");
    EXPECT_EQ(expert->title().text(), "Expert Game");
    EXPECT_EQ(
        expert->header().text(),
        "The program will select the two types of graphs. You select the number of hidden graphs to find:");
    const char* captions[4] = {"Three hidden graphs", "Four hidden graphs", "Five hidden graphs",
                               "Six hidden graphs"};
    // Expert options are numbered by the graph count itself, 3 to 6, and captions[n - 3] matches
    // each.
    for (int n = 3; n <= 6; ++n)
        EXPECT_EQ(expert->option(n).text().toStdString(), captions[n - 3]);
    EXPECT_FALSE(expert->okButton().isEnabled());
    pick(expert->option(5));
    // With an option picked, Return confirms it and starts the game.
    press(Qt::Key_Return);

    TRGame* s = active<TRGame>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(item("mnuTRExpertStart")->isChecked());
    EXPECT_EQ(s->model().graphCount(), 5);
    // The program draws two distinct types, but the legend text stays empty.
    EXPECT_NE(s->model().choice().typeOf(1), s->model().choice().typeOf(2));
    EXPECT_TRUE(s->model().legend().items.empty());
    const ImagePlotSurface& legend = s->legendPicture().surface();
    // The legend picture must be entirely white, since no type is drawn in Expert.
    EXPECT_EQ(count(legend, QRect(0, 0, legend.width(), legend.height()), colours::White),
              legend.width() * legend.height());
    EXPECT_TRUE(visible(&s->scoreFrame()));
    EXPECT_EQ(s->scoreText(), "0");
}

}  // namespace
}  // namespace quorvane::testing
