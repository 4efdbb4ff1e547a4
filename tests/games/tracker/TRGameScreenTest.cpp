// The Tracker game screen driven offscreen through the main window, as a student plays: Probes and
// their marks on the board and its copy, Switch, Trackers found and missed, every refusal, winning with
// the offer to the Records, Forfeit with the revealed equations, New Game, the Edit menu, the mouse
// read-out and the small-display layout.
#include <QMdiSubWindow>

#include "TrackerScreenFixture.h"
#include "games/common/MouseReadout.h"
#include "games/common/RecordsOffer.h"
#include "games/tracker/ProbeMarks.h"
#include "games/tracker/TrackerTexts.h"

namespace quorvane::testing {
namespace {

namespace text = tracker_text;

// The marks a vertical Probe x = c would leave with the graphs still hidden.
std::vector<ProbeMark> marksOf(TRGame* s, float c, bool vertical = true) {
    // The expected marks come from the model's request and hidden graphs rather than the screen,
    // so a test knows them before it fires the Probe.
    return ProbeMarks(s->model().request(), s->model().hiddenGraphs(), Probe{vertical, c});
}

// A vertical Probe x = c (c whole, -9..9) that marks at least one crossing.
int markingColumn(TRGame* s) {
    // Tries 0, then 1 and -1, 2 and -2, up to 9 and -9, and returns the first column that crosses
    // a hidden graph. If none does, the test fails and 0 is returned.
    for (int c = 0; c <= 9; ++c)
        for (int sign : {1, -1})
            if (!marksOf(s, static_cast<float>(sign * c)).empty()) return sign * c;
    ADD_FAILURE() << "no Probe marks anything";
    return 0;
}

int boardCount(TrackerBoardScreen* s, Colour colour) {
    const ImagePlotSurface& g = s->gridWidget().surface();
    // Counts over the whole grid surface, so everything drawn on the board is included.
    return count(g, QRect(0, 0, g.width(), g.height()), colour);
}

// The topmost row holding the colour within a band of the screen behind the board, or -1.
int topRowOf(const ImagePlotSurface& s, int top, int bottom, Colour colour) {
    // Scans rows from top to bottom and each row from left to right, so the first hit is the
    // highest row in [top, bottom).
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) == colour) return y;
    return -1;
}

TEST_F(TrackerScreenTest, APracticeGameOpensWithItsControlsAndNoScore) {
    TRGame* s = startPractice(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "Tracker");
    EXPECT_FALSE(s->twin());
    EXPECT_EQ(s->equationBox().box().entry().maxCells, 29);
    EXPECT_EQ(s->probeOrTrackerLabel().text(), "Probe:");
    // The label ends 10 pixels before the box; right() is the label's last pixel, hence the + 1.
    EXPECT_EQ(s->probeOrTrackerLabel().geometry().right() + 1 + 10, s->equationBox().x());
    EXPECT_EQ(s->button("btnOK")->text(), " Graph Equation");
    EXPECT_FALSE(s->button("btnOK")->isEnabled());
    EXPECT_EQ(s->button("btnSwitch")->text(), " &Switch to Tracker");
    EXPECT_EQ(s->button("btnForfeit")->text(), " &Forfeit");
    EXPECT_FALSE(visible(s->button("btnNewGame")));
    EXPECT_FALSE(visible(&s->scoreFrame())) << "no score in practice";
    EXPECT_EQ(s->hiddenCountLabel().text(), "1 graph\nhidden");
    EXPECT_TRUE(visible(&s->hiddenCountFrame()));
    // The legend: the X mark and "Line".
    ASSERT_EQ(s->model().legend().items.size(), 1u);
    EXPECT_EQ(s->model().legend().items[0].text, "Line");
    const LegendItem& x = s->model().legend().items[0];
    // The X mark is drawn at the position the legend item records, and a game with one type shows
    // no O mark.
    EXPECT_EQ(s->legendPicture().surface().pixel(x.markX, x.markY), XMarkColour);
    const ImagePlotSurface& legend = s->legendPicture().surface();
    EXPECT_EQ(count(legend, QRect(0, 0, legend.width(), legend.height()), OMarkColour), 0);
    // The grid is drawn and its copy taken.
    EXPECT_EQ(gridPixel(s, 300, 100), colours::Black);
    EXPECT_EQ(s->gridCopy().picture().pixel(300, 100), colours::Black);

    // With Graph Equation disabled, Return is sent to the game but no shot is counted.
    press(Qt::Key_Return);
    EXPECT_EQ(s->model().shotCount(), 0) << "Enter is swallowed while Graph Equation is off";
}

TEST_F(TrackerScreenTest, ProbesMarkTheBoardAndItsCopyAndCostOneTwoThree) {
    TRGame* s = startPractice(3, 2);
    ASSERT_NE(s, nullptr);
    const int c = markingColumn(s);
    const std::vector<ProbeMark> expected = marksOf(s, static_cast<float>(c));
    probe(s, "X=" + std::to_string(c));
    EXPECT_EQ(s->messageText(), text::ProbeCompleted);
    for (const ProbeMark& m : expected) {
        // The centre of an X is green, an O's outline passes 9 pixels left of its centre.
        const QPoint at = m.mark == 1 ? QPoint(m.pixelX, m.pixelY) : QPoint(m.pixelX - 9, m.pixelY);
        EXPECT_EQ(gridPixel(s, at.x(), at.y()), MarkColour(m.mark)) << m.graph;
        EXPECT_EQ(s->gridCopy().picture().pixel(at.x(), at.y()), MarkColour(m.mark))
            << "marked on the copy too";
    }
    // Probes are charged 1, 2 and 3 in turn, so the score goes to -1, then -3, then -6. Refused
    // equations neither add a shot nor move the price.
    EXPECT_EQ(s->model().score(), -1);
    EXPECT_FALSE(s->button("btnOK")->isEnabled()) << "until the equation changes";
    EXPECT_EQ(s->boxText(), "X=" + std::to_string(c));

    probe(s, "Y=100");
    EXPECT_EQ(s->messageText(), text::ProbeOffScreen);
    EXPECT_EQ(s->model().score(), -3) << "an off-screen Probe is charged too";
    probe(s, "X=(");
    EXPECT_EQ(s->model().shotCount(), 2) << "a refused equation costs nothing";
    probe(s, "Y=X");
    EXPECT_EQ(s->messageText(), text::ProbesAreLines);
    EXPECT_TRUE(s->button("btnOK")->isEnabled()) << "a refusal leaves Graph Equation on";
    probe(s, "Y=-7.99");
    EXPECT_EQ(s->model().score(), -6);
    // The history lists only accepted Probes, in order, each written after a Z and followed by a
    // comma; the refused X=( and Y=X leave no entry.
    EXPECT_EQ(s->model().history().text(), "ZX=" + std::to_string(c) + ",ZY=100,ZY=-7.99,");
    EXPECT_FALSE(visible(&s->scoreFrame()));
}

TEST_F(TrackerScreenTest, SwitchChangesTheShotAndClearsAShotEquation) {
    TRGame* s = startPractice(2);
    ASSERT_NE(s, nullptr);
    // Typing fills the box without firing anything.
    type("X=1");
    click(s->button("btnSwitch"));
    EXPECT_EQ(s->probeOrTrackerLabel().text(), "Tracker:");
    EXPECT_EQ(s->button("btnSwitch")->text(), " &Switch to Probe");
    EXPECT_EQ(s->boxText(), "X=1") << "nothing was shot: the equation stays";
    // In Tracker mode a line equation is refused with LinesAreProbes and costs no shot.
    press(Qt::Key_Return);
    EXPECT_EQ(s->messageText(), text::LinesAreProbes);
    EXPECT_EQ(s->model().shotCount(), 0);
    click(s->button("btnSwitch"));
    EXPECT_EQ(s->messageText(), "") << "Switch clears the message";
    press(Qt::Key_Return);
    EXPECT_EQ(s->model().shotCount(), 1);
    // After a shot, Switch empties the box, so Graph Equation stays off until something is typed.
    click(s->button("btnSwitch"));
    EXPECT_EQ(s->boxText(), "") << "after a shot, Switch empties the box";
    EXPECT_FALSE(s->button("btnOK")->isEnabled());
}

TEST_F(TrackerScreenTest, AMissedTrackerStaysThroughProbesAndGoesAtTheNextTracker) {
    TRGame* s = startPractice(3);
    ASSERT_NE(s, nullptr);
    // Each Tracker costs 10 whether it misses, runs off screen or has no graph, and the Probe in
    // between costs 1, which gives -31 at the end.
    track(s, "Y=0.1X+7.5");
    EXPECT_EQ(s->messageText(), text::TrackerMissed);
    const int red = boardCount(s, colours::Red);
    EXPECT_GT(red, 100) << "the missed Tracker is drawn in red";
    // The blink timer prints the axis labels again, in black whatever the last shot's pen.
    QTest::qWait(700);
    const ImagePlotSurface& board = s->gridWidget().surface();
    const QRect endLabels[2] = {QRect(0, 246, 8, 16), QRect(590, 246, 11, 16)};
    for (const QRect& label : endLabels) {
        EXPECT_GT(count(board, label, colours::Black), 0);
        EXPECT_EQ(count(board, label, colours::Red), 0);
    }
    const int c = markingColumn(s);
    probe(s, "X=" + std::to_string(c));
    EXPECT_EQ(boardCount(s, colours::Red), red) << "it stays through Probes";
    const int marks = boardCount(s, XMarkColour);
    EXPECT_GT(marks, 0);
    track(s, "Y=X^2+100");
    EXPECT_EQ(s->messageText(), text::GraphOffScreen);
    EXPECT_EQ(boardCount(s, colours::Red), 0) << "the next Tracker wipes it";
    EXPECT_EQ(boardCount(s, XMarkColour), marks) << "the marks stay";
    track(s, "X^2+Y^2=-1");
    EXPECT_EQ(s->messageText(), text::NoGraph);
    EXPECT_EQ(s->model().score(), -10 - 1 - 10 - 10);
}

TEST_F(TrackerScreenTest, APracticeGameIsWonWithoutScoreOrRecordsQuestion) {
    TRGame* s = startPractice(2);
    ASSERT_NE(s, nullptr);
    // While the game is on, the read-out under the mouse uses the one-line form.
    QTest::mouseMove(&s->gridWidget(), QPoint(330, 180));
    EXPECT_EQ(s->mouseText(), MouseReadoutAt(330, 180, false).firstLine);
    // Tracking graph 1's own equation finds it and wins a one-graph practice.
    track(s, equationOf(s, 1));
    EXPECT_EQ(s->messageText(), "Right!   You found it!");
    EXPECT_TRUE(s->model().won());
    EXPECT_TRUE(dialogs.shown().empty()) << "no Records question in practice";
    EXPECT_FALSE(visible(&s->scoreFrame()));
    EXPECT_FALSE(visible(&s->hiddenCountFrame()));
    for (const char* gone : {"btnOK", "btnSwitch", "btnForfeit"})
        EXPECT_FALSE(visible(s->button(gone))) << gone;
    EXPECT_TRUE(visible(s->button("btnNewGame")));
    EXPECT_FALSE(s->equationBox().isEnabled());
    EXPECT_FALSE(visible(&s->mouseLocation()));
    EXPECT_EQ(s->mouseText(), "");
    const int shots = s->model().shotCount();
    // After the win, Return fires nothing and the shot count stays the same.
    press(Qt::Key_Return);
    EXPECT_EQ(s->model().shotCount(), shots);

    click(s->button("btnNewGame"));
    // New Game closes the game window and reopens the practice chooser, which leaves no TRGame.
    EXPECT_NE(active<TRPractice>(), nullptr) << "New Game opens the practice choice again";
    EXPECT_EQ(mdi->findChildren<TRGame*>().size(), 0u);
}

TEST_F(TrackerScreenTest, ANoviceGameWonIsOfferedToTheRecordsAndAdded) {
    TRGame* s = startNovice(2, 3);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(visible(&s->scoreFrame()));
    EXPECT_EQ(s->scoreText(), "0");
    EXPECT_EQ(s->hiddenCountLabel().text(), "3 graphs\nhidden");
    ASSERT_EQ(s->model().legend().items.size(), 2u);
    EXPECT_EQ(s->model().legend().items[0].text, "Parabola");
    EXPECT_EQ(s->model().legend().items[1].text, "Circle");

    // Each found graph adds 35 if it is of type 2 and 40 otherwise, summed in the order the graphs
    // are found.
    int points = 0;
    const auto& graphs = s->model().hiddenGraphs();
    track(s, equationOf(s, 1));
    points += graphs[0].type == 2 ? 35 : 40;
    EXPECT_EQ(s->messageText(), "Right!  There are 2 graphs left to find.");
    EXPECT_EQ(s->scoreText(), std::to_string(points));
    EXPECT_EQ(s->hiddenCountLabel().text(), "2 graphs\nstill\nhidden");
    track(s, equationOf(s, 2));
    points += graphs[1].type == 2 ? 35 : 40;
    EXPECT_EQ(s->messageText(), "Right!  There is 1 graph left to find.");
    EXPECT_EQ(s->hiddenCountLabel().text(), "1 graph\nstill\nhidden");

    // The answers are queued before the winning Tracker: Yes to the offer, then the name to
    // record.
    dialogs.answerMessage(DialogAnswer::Yes);
    dialogs.answerText(std::string("Ann and Bo"));
    track(s, equationOf(s, 3));
    points += graphs[2].type == 2 ? 35 : 40;
    EXPECT_EQ(s->scoreText(), std::to_string(points));
    EXPECT_TRUE(s->model().won());
    // Three dialogs appear in order: the offer, the name prompt and the message that the game was
    // added.
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[0].text, kOfferQuestion);
    EXPECT_EQ(dialogs.shown()[0].title, "Tracker Records");
    EXPECT_EQ(dialogs.shown()[1].title, "Tracker Records");
    EXPECT_EQ(dialogs.shown()[2].text, kGameAddedMessage);
    EXPECT_EQ(s->messageText(), "") << "the wait for the Records is cleared from the line";
    // The index is read back from the file on disk, where the game ranks first in the Novice
    // section.
    const SectionIndex index = readIndex(RecordsSection::TrackerNovice);
    EXPECT_EQ(index.count, 1);
    EXPECT_EQ(index.scoreOfSlot(index.slotAtRank(1)), points);
    EXPECT_EQ(index.nameOfSlot(index.slotAtRank(1)), "Ann and Bo");
    EXPECT_TRUE(visible(s->button("btnNewGame")));

    click(s->button("btnNewGame"));
    auto* types = active<TRChoose>();
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->mode(), TrackerMode::Novice);
}

TEST_F(TrackerScreenTest, ForfeitAsksFirstThenRevealsTheHiddenEquationsWithRaisedExponents) {
    TRGame* s = startNovice(1, 2);
    ASSERT_NE(s, nullptr);
    // Answering No to the forfeit question leaves the game running.
    dialogs.answerMessage(DialogAnswer::No);
    click(s->button("btnForfeit"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, text::ForfeitQuestion);
    EXPECT_EQ(dialogs.shown()[0].title, "Tracker");
    EXPECT_FALSE(s->model().forfeited());
    EXPECT_TRUE(visible(&s->equationBox()));

    // One graph found first: it is not revealed again.
    track(s, equationOf(s, 1));
    // Green pixels are counted before the forfeit, so that a later check can show that revealing
    // added more.
    const int greenBefore = boardCount(s, XMarkColour);
    dialogs.answerMessage(DialogAnswer::Yes);
    click(s->button("btnForfeit"));
    EXPECT_TRUE(s->model().forfeited());
    EXPECT_EQ(dialogs.shown().size(), 2u) << "no Records question after a forfeit";
    for (QWidget* gone :
         {static_cast<QWidget*>(&s->messageLabel()), static_cast<QWidget*>(&s->equationBox()),
          static_cast<QWidget*>(&s->probeOrTrackerLabel()), static_cast<QWidget*>(&s->hiddenCountFrame()),
          static_cast<QWidget*>(&s->scoreFrame()), static_cast<QWidget*>(&s->mouseLocation())})
        EXPECT_FALSE(visible(gone)) << gone->objectName().toStdString();
    EXPECT_TRUE(visible(s->button("btnNewGame")));
    EXPECT_FALSE(visible(s->button("btnForfeit")));

    const std::vector<RevealedEquation>& revealed = s->model().revealed();
    ASSERT_EQ(revealed.size(), 2u);
    // Graph 1 was found, so the reveal covers only the two graphs still hidden, starting with
    // graph 2.
    EXPECT_EQ(revealed[0].graph, 2);
    // Each still hidden graph is drawn on the board in its mark's colour.
    EXPECT_GT(boardCount(s, OMarkColour), 100);
    if (revealed[1].mark == 1) {
        EXPECT_GT(boardCount(s, XMarkColour), greenBefore);
    }

    // Printed behind the board's side, bottom up, 24 pixels apart; exponents stand 4 pixels higher.
    const ImagePlotSurface& screen = s->backdrop();
    // A scratch surface prints Y=X in the same font to find capOffset, the gap between where text
    // is placed and its topmost inked row.
    ImagePlotSurface probeText(60, 40);
    probeText.setFont(FontSpec{"Arial", 12, false, false});
    probeText.clear();
    probeText.setPenColour(colours::Black);
    probeText.moveTo(0, 0);
    probeText.text("Y=X");
    const int capOffset = topRowOf(probeText, 0, 40, colours::Black);
    ASSERT_GE(capOffset, 0);
    for (std::size_t i = 0; i < revealed.size(); ++i) {
        // Equation i is expected 24 pixels above equation i - 1, starting from revealedTop.
        const int top = s->layoutOfScreen().revealedTop - 24 * static_cast<int>(i);
        const int first = topRowOf(screen, top - 2, top + 24, revealed[i].colour);
        ASSERT_GE(first, 0) << "equation " << i << " is printed";
        const bool raised = revealed[i].equation.find('^') != std::string::npos;
        // Base text is placed 4 pixels below top, so its first ink falls at top + 4 + capOffset,
        // while a raised exponent starts at top. Equations with ^ therefore show ink by top +
        // capOffset, and each check allows one pixel either way.
        if (raised)
            EXPECT_LE(first, top + capOffset + 1) << revealed[i].equation;
        else
            EXPECT_GE(first, top + 4 + capOffset - 1) << revealed[i].equation;
    }

    click(s->button("btnNewGame"));
    EXPECT_NE(active<TRChoose>(), nullptr);
}

TEST_F(TrackerScreenTest, EditMenuCommandsGoToTheBox) {
    TRGame* s = startPractice(1);
    ASSERT_NE(s, nullptr);
    clipboard.setText("X=2");
    // The menu is rebuilt for the active screen before an item is triggered, and item 2 puts the
    // clipboard text into the box.
    mdi->refreshEditMenu();
    item("mnuEditItem(2)")->trigger();
    EXPECT_EQ(s->boxText(), "X=2");
    EXPECT_TRUE(s->button("btnOK")->isEnabled());
    press(Qt::Key_Return);
    EXPECT_EQ(s->model().shotCount(), 1);
    mdi->refreshEditMenu();
    // The shot left X=2 in the box, and Undo takes the paste back out.
    item("mnuEditUndo")->trigger();
    EXPECT_EQ(s->boxText(), "");
}

TEST_F(TrackerSmallDisplayTest, TheTwinLayoutOpensMaximisedWithItsThreeLineMessages) {
    TRGame* s = startNovice(4, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->twin());
    EXPECT_EQ(s->objectName(), "TRGame");
    auto* window = qobject_cast<QMdiSubWindow*>(s->parentWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(s->messageLabel().wordWrap());
    // In the twin layout the message and the mouse read-out sit to the left of the board.
    EXPECT_LT(s->messageLabel().geometry().right(), s->gridWidget().x());
    EXPECT_LT(s->mouseLocation().geometry().right(), s->gridWidget().x());
    QTest::mouseMove(&s->gridWidget(), QPoint(330, 180));
    const MouseReadout readout = MouseReadoutAt(330, 180, true);
    // The twin layout shows both read-out lines in one label, joined by a space.
    EXPECT_EQ(s->mouseText(), readout.firstLine + " " + readout.secondLine);

    track(s, "Y=2");
    EXPECT_EQ(s->messageText(), text::LinesAreProbesSmall);
    EXPECT_EQ(s->messageLabel().text().count(QLatin1Char('\n')), 2) << "shown on three lines";
    probe(s, "Y=X");
    EXPECT_EQ(s->messageText(), text::ProbesAreLinesSmall);
    // Y=2 and Y=X were refused, so Y=0 is the first Probe accepted and costs 1.
    probe(s, "Y=0");
    EXPECT_EQ(s->scoreText(), "-1");

    dialogs.answerMessage(DialogAnswer::Yes);
    click(s->button("btnForfeit"));
    // The first revealed equation stands where the box stood.
    const int boxTop = s->equationBox().y();
    EXPECT_EQ(s->layoutOfScreen().revealedTop, boxTop);
    const RevealedEquation& first = s->model().revealed().at(0);
    EXPECT_GE(topRowOf(s->backdrop(), boxTop - 2, boxTop + 24, first.colour), 0);
}

}  // namespace
}  // namespace quorvane::testing
