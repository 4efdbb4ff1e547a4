// The instruction and rules screens through the real main window: the menu items that open them,
// paging with Enter and Esc, what a page shows, the Zoglets board, and the small display.
#include <QLabel>
#include <QPushButton>

#include "HelpScreenFixture.h"
#include "engine/figures/GameFigures.h"
#include "platform/qt/ImagePlotSurface.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/testing/SequenceRandom.h"

namespace quorvane::testing {
namespace {

// What one menu item should open: the program whose menu holds it, the item's object name, the
// screen's object name, the window caption, and the page count. It is shared by the tests below.
struct Opening {
    Program program;
    const char* item;
    const char* screen;
    const char* caption;
    int pages;
};

// Zoglets appears twice because its Novice and Expert rules are two items of the same program
// menu. The page counts agree with the title lists of the text tests.
const Opening kOpenings[] = {
    {Program::Grapher, "mnuEGInstruct", "EGInstructions", "Vivadada Derared -- Instructions", 4},
    {Program::Practice, "mnuLQSeeInstructions", "LQInstructions",
     "Zivave zaz Iradorovo Roreva -- Instructions", 1},
    {Program::Zoglets, "mnuZONoviceRules", "ZONoviceRules", "Zoglets -- Instructions", 5},
    {Program::Zoglets, "mnuZOExpertRules", "ZOExpertRules", "Zoglets -- Instructions", 1},
    {Program::Tracker, "mnuTRSeeInstructions", "TRInstructions", "Tracker -- Instructions", 3},
};

TEST_F(HelpScreenTest, EachMenuItemOpensItsScreenOnceAndChecksItself) {
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(o.item);
        // Goes through the Programs menu and then the item, as a student would.
        HelpScreen* s = openHelp(o.program, o.item);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->objectName(), o.screen);
        // The caption belongs to the MDI subwindow that holds the screen, not to the screen
        // widget.
        EXPECT_EQ(windowOf(s)->windowTitle(), o.caption);
        EXPECT_EQ(s->pageCount(), o.pages);
        EXPECT_EQ(s->page(), 1);
        // Opening an item also makes its program the current one in the settings.
        EXPECT_EQ(mdi->settings().currentProgram, o.program);
        EXPECT_TRUE(checked(o.item));
        EXPECT_EQ(mdi->findScreen(QStringLiteral("EGtitle")), nullptr);
        // The screen takes no edits: Edit and File > Save stay off.
        mdi->refreshEditMenu();
        EXPECT_FALSE(item(QStringLiteral("mnuEditUndo"))->isEnabled());
        EXPECT_FALSE(item(QStringLiteral("mnuFileSave"))->isEnabled());
        // Only screens of more than one page have the two buttons.
        EXPECT_EQ(s->previousButton().isVisible(), o.pages > 1);
        EXPECT_EQ(s->nextButton().isVisible(), o.pages > 1);

        // Choosing it again brings the open one forward.
        const int open = mdi->openScreenCount();
        item(QString::fromLatin1(o.item))->trigger();
        settle();
        EXPECT_EQ(mdi->openScreenCount(), open);
        EXPECT_EQ(mdi->activeScreen(), s);
    }
}

TEST_F(HelpScreenTest, EnterAndEscPageForwardAndBackAndStopAtTheEnds) {
    for (const Opening& o : kOpenings) {
        // Single-page screens have no paging to test.
        if (o.pages < 2) continue;
        SCOPED_TRACE(o.item);
        HelpScreen* s = openHelp(o.program, o.item);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->previousButton().isEnabled()) << "Previous Screen is off on page 1";
        EXPECT_TRUE(s->nextButton().isEnabled());
        // Escape on page 1 has nowhere to go, so the page must stay 1.
        press(Qt::Key_Escape);
        EXPECT_EQ(s->page(), 1);

        // Return steps forward one page at a time; Previous Screen turns on from page 2 onward.
        for (int page = 2; page <= o.pages; ++page) {
            press(Qt::Key_Return);
            EXPECT_EQ(s->page(), page);
            EXPECT_TRUE(s->previousButton().isEnabled());
        }
        EXPECT_FALSE(s->nextButton().isEnabled()) << "Next Screen is off on the last page";
        // Key_Enter is the keypad key, tested alongside Return.
        press(Qt::Key_Enter);
        EXPECT_EQ(s->page(), o.pages) << "Enter on the last page stays there";

        // Escape steps back down to page 1; Next Screen stays on on every page below the last.
        for (int page = o.pages - 1; page >= 1; --page) {
            press(Qt::Key_Escape);
            EXPECT_EQ(s->page(), page);
            EXPECT_TRUE(s->nextButton().isEnabled());
        }
        EXPECT_FALSE(s->previousButton().isEnabled());

        // The buttons do the same as the keys.
        QTest::mouseClick(&s->nextButton(), Qt::LeftButton);
        // The page is read without a settle() after the click, so the change is expected to happen
        // during the click itself.
        EXPECT_EQ(s->page(), 2);
        QTest::mouseClick(&s->previousButton(), Qt::LeftButton);
        EXPECT_EQ(s->page(), 1);
        // The window is closed so that each opening starts a fresh screen rather than bringing
        // this one forward.
        windowOf(s)->close();
        settle();
    }
}

TEST_F(HelpScreenTest, EachPageShowsItsTitleHeadingsAndPicturesOnly) {
    HelpScreen* s = openHelp(Program::Grapher, "mnuEGInstruct");
    ASSERT_NE(s, nullptr);
    // Return moves to page 2.
    press(Qt::Key_Return);  // "Function Names": three headings
    EXPECT_EQ(s->titleLabel().text(), "Function Names");
    const char* headings[] = {"Special Functions", "Parentheses", "Pi"};
    // Heading and picture slots count from 1. picture(i) returns null for a slot the page does not
    // use.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(s->heading(i).isVisible());
        EXPECT_EQ(s->heading(i).text(), headings[i - 1]);
        EXPECT_TRUE(s->heading(i).font().underline());
        // Asserted so that y() below is never called on a null picture.
        ASSERT_NE(s->picture(i), nullptr);
        EXPECT_TRUE(s->picture(i)->isVisible());
        // Each picture is just below its heading.
        EXPECT_GT(s->picture(i)->y(), s->heading(i).y());
    }
    // On a page with three headings, slots 4 and 5 keep a hidden heading label and have no
    // picture.
    for (int i = 4; i <= 5; ++i) {
        EXPECT_FALSE(s->heading(i).isVisible());
        EXPECT_EQ(s->picture(i), nullptr);
    }
    EXPECT_TRUE(s->titleLabel().font().bold());

    press(Qt::Key_Return);  // "Zoom"
    EXPECT_EQ(s->titleLabel().text(), "Zoom");
    EXPECT_EQ(s->heading(1).text(), "Coordinates");
    // The Zoom page has three sections, so the screen holds three plot widgets.
    EXPECT_EQ(s->findChildren<PlotSurfaceWidget*>().size(), 3);
}

// The topmost dark row in columns [x1, x2) of a picture, or -1.
int TopOfInk(ImagePlotSurface& picture, int x1, int x2) {
    // Scans rows from the top and, within each row, the columns x1 up to but not including x2. It
    // returns the first row with a black pixel, e.g. 5 if nothing is black above row 5.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = x1; x < x2; ++x)
            if (picture.pixel(x, y) == colours::Black) return y;
    return -1;
}

// Counts the black pixels in the half-open rectangle [x1, x2) by [y1, y2).
int InkIn(ImagePlotSurface& picture, int x1, int x2, int y1, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (picture.pixel(x, y) == colours::Black) ++n;
    return n;
}

TEST_F(HelpScreenTest, ExponentsStandRaisedAndBoldWordsAreHeavier) {
    HelpScreen* s = openHelp(Program::Grapher, "mnuEGInstruct");
    ASSERT_NE(s, nullptr);
    // Page 1, "Exponents": "To write an exponent (as in x" then the raised "2".
    const PlacedSection& exponents = s->placedPage().sections.at(1);
    const std::vector<PlacedRun>& runs = exponents.lines.at(0).runs;
    ASSERT_GE(runs.size(), 4u);
    ASSERT_EQ(runs[2].run.glyph, RunGlyph::Raised);
    // picture(2) is the second section's picture, counted from 1.
    ImagePlotSurface& picture = s->picture(2)->surface();
    const int capitalTop = TopOfInk(picture, 0, 6);  // the "T" of "To"
    // The raised run spans from its own x to the next run's x.
    const int exponentTop = TopOfInk(picture, runs[2].x, runs[3].x);
    ASSERT_GE(capitalTop, 0);
    ASSERT_GE(exponentTop, 0);
    // The exponent must start at least 2 rows higher than the "T".
    EXPECT_LE(exponentTop, capitalTop - 2) << "the exponent stands above the capitals of its line";
    EXPECT_GE(exponentTop, 0);

    // Page 2: the plain list "abs, sqr, ..." and the bold "abs" of the line after it.
    press(Qt::Key_Return);
    const PlacedSection& functions = s->placedPage().sections.at(0);
    const PlacedLine& list = functions.lines.at(1);
    const PlacedLine& meaning = functions.lines.at(2);
    ASSERT_TRUE(meaning.runs.at(0).run.bold);
    ASSERT_FALSE(list.runs.at(0).run.bold);
    ImagePlotSurface& text = s->picture(1)->surface();
    // A 1 x 1 surface used only to measure the width of "abs" in the page's text font.
    ImagePlotSurface scratch(1, 1);
    scratch.setFont(PageFonts{}.text);
    const int plainWidth = scratch.textWidth("abs");
    const int h = functions.lines.at(3).top - meaning.top;
    const int plainAbs = InkIn(text, list.runs[0].x, list.runs[0].x + plainWidth, list.top, list.top + h);
    // The bold "abs" is measured up to the next run's x, rather than by its plain width.
    const int boldAbs = InkIn(text, meaning.runs[0].x, meaning.runs[1].x, meaning.top, meaning.top + h);
    EXPECT_GT(plainAbs, 0);
    // The bold word needs more than a fifth more ink: with 50 plain pixels, the bold one must
    // exceed 60.
    EXPECT_GT(boldAbs, plainAbs + plainAbs / 5) << "bold letters take more ink";
}

TEST_F(HelpScreenTest, PiShowsAsTheGreekLetter) {
    HelpScreen* s = openHelp(Program::Zoglets, "mnuZOExpertRules");
    ASSERT_NE(s, nullptr);
    // sections.at(4) is the fifth section of the Expert page; its first line has the Pi run
    // second.
    const PlacedSection& pi = s->placedPage().sections.at(4);
    EXPECT_EQ(pi.heading, "Pi");
    const std::vector<PlacedRun>& runs = pi.lines.at(0).runs;
    ASSERT_EQ(runs.at(1).run.glyph, RunGlyph::Pi);
    ImagePlotSurface& picture = s->picture(5)->surface();
    // More than 10 black pixels between the Pi run's x and the next run's x, over the picture's
    // full height.
    EXPECT_GT(InkIn(picture, runs[1].x, runs[2].x, 0, picture.height()), 10) << "the sign is drawn";
}

TEST_F(HelpScreenTest, TheNoviceRulesBoardHasThirteenGlobsFromTheSessionsGenerator) {
    // (-9, 7) is under the heading and is drawn again; then (0, 0) and a row of points.
    std::vector<double> values = {0.5 / 19, 14.5 / 15, 9.5 / 19, 7.5 / 15};
    for (int k = 0; k < 12; ++k) {
        values.push_back((k + 6.5) / 19);
        values.push_back((k % 3 + 0.5) / 15);
    }
    // The generator is set before the screen opens, because the board deals its globs when page 1
    // is shown.
    mdi->settings().setRandom(std::make_unique<SequenceRandom>(values));
    HelpScreen* s = openHelp(Program::Zoglets, "mnuZONoviceRules");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->board(), nullptr);
    EXPECT_EQ(s->board()->objectName(), "picGrid");
    EXPECT_TRUE(s->titleLabel().isHidden() || s->titleLabel().text().isEmpty());
    const std::vector<BoardPoint> globs = s->globs();
    ASSERT_EQ(globs.size(), 13u);
    EXPECT_EQ(globs[0], (BoardPoint{0, 0}));
    EXPECT_EQ(globs[1], (BoardPoint{-3, -7}));
    ImagePlotSurface& board = s->board()->surface();
    for (const BoardPoint& p : globs) {
        // Both the glob's centre and the pixel 10 to its right must be green.
        EXPECT_EQ(board.pixel(LatticePixelX(p.x), LatticePixelY(p.y)), colours::GlobGreen)
            << p.x << "," << p.y;
        EXPECT_EQ(board.pixel(LatticePixelX(p.x) + 10, LatticePixelY(p.y)), colours::GlobGreen);
    }
    // The first point dealt is not among the globs and is not green on the board.
    EXPECT_NE(board.pixel(LatticePixelX(-9), LatticePixelY(7)), colours::GlobGreen);
    // The grid is there: the axes cross at the origin's row and column.
    EXPECT_EQ(board.pixel(100, 240), colours::Black);
    EXPECT_EQ(board.pixel(300, 400), colours::Black);

    // Page 2 has no board; coming back deals the globs again from the generator.
    press(Qt::Key_Return);
    // Leaving page 1 drops the board and its globs.
    EXPECT_EQ(s->board(), nullptr);
    EXPECT_TRUE(s->globs().empty());
    EXPECT_EQ(s->titleLabel().text(), "Novice Game Rules");
    EXPECT_FALSE(s->heading(1).isVisible()) << "the first section has no heading";
    EXPECT_EQ(s->heading(2).text(), "Score");
    // Returning to page 1 deals again. Only the count is checked, not which points come out.
    press(Qt::Key_Escape);
    ASSERT_NE(s->board(), nullptr);
    EXPECT_EQ(s->globs().size(), 13u);
}

TEST_F(HelpScreenTest, OnASmallDisplayTheScreensFillTheWindowAndEveryPageFits) {
    // Rebuilds the main window for an 800 x 600 display before any screen is opened.
    makeWindow(DisplayMetrics{800, 600, 15, 15});
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(o.item);
        HelpScreen* s = openHelp(o.program, o.item);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(windowOf(s)->isMaximized());
        const QSize page = s->sizeHint();
        EXPECT_LE(page.width(), 800);
        // 40 pixels are kept for the menu bar.
        EXPECT_LE(page.height(), 600 - 40) << "below the menu bar";
        // The page stands in the middle of the window.
        const QWidget* panel = s->findChild<QWidget*>(QStringLiteral("panel"));
        ASSERT_NE(panel, nullptr);
        // A one-pixel tolerance allows for rounding when a width is odd.
        EXPECT_NEAR(panel->geometry().center().x(), s->rect().center().x(), 1);
        // Steps to the last page, the one most likely to be tall.
        for (int p = 1; p < o.pages; ++p)
            press(Qt::Key_Return);
        if (o.pages > 1) {
            // On the last page, every picture must end above the top of the buttons.
            for (PlotSurfaceWidget* picture : s->findChildren<PlotSurfaceWidget*>())
                EXPECT_LE(picture->geometry().bottom(), s->previousButton().geometry().top());
        }
    }
}

}  // namespace
}  // namespace quorvane::testing
