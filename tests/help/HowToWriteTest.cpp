// "How to Write Equations" through the real main window: every program's item opens it, its practice
// box edits and checks, and it takes the program that is current as its own.
#include <QLabel>

#include "HelpScreenFixture.h"
#include "engine/Messages.h"
#include "entry/EquationBoxWidget.h"
#include "platform/qt/ImagePlotSurface.h"
#include "platform/qt/PlotSurfaceWidget.h"

namespace quorvane::testing {
namespace {

class HowToWriteTest : public HelpScreenTest {
protected:
    static std::string boxText(HowToWrite* s) { return s->box().box().entry().text; }
    void retype(const char* equation) {
        press(Qt::Key_Backspace, Qt::ShiftModifier);
        type(equation);
    }
};

TEST_F(HowToWriteTest, EveryProgramsItemOpensTheOneScreen) {
    struct Case {
        Program program;
        const char* item;
    };
    const Case cases[] = {{Program::Grapher, "mnuEGHowtoWrite"},
                          {Program::Practice, "mnuLQHowtoWrite"},
                          {Program::Zoglets, "mnuZOHowtoWrite"},
                          {Program::Tracker, "mnuTRHowtoWrite"}};
    HowToWrite* first = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_TRUE(item(QString::fromLatin1(c.item))->isEnabled() ==
                    (mdi->settings().currentProgram == c.program));
        HowToWrite* s = openHowToWrite(c.program, c.item);
        ASSERT_NE(s, nullptr);
        if (!first) first = s;
        EXPECT_EQ(s, first) << "one window, brought forward";
        EXPECT_EQ(s->objectName(), "HowToWrite");
        EXPECT_EQ(windowOf(s)->windowTitle(), "How to Write Equations");
        EXPECT_EQ(s->program(), c.program);
        EXPECT_EQ(mdi->settings().currentProgram, c.program);
        EXPECT_TRUE(checked(c.item));
        EXPECT_EQ(mdi->openScreenCount(), 1) << "the title screen gave way";
    }
}

TEST_F(HowToWriteTest, ThePracticeBoxTypesEditsAndChecksItsEquation) {
    HowToWrite* s = openHowToWrite(Program::Grapher, "mnuEGHowtoWrite");
    ASSERT_NE(s, nullptr);
    const EquationEntry& entry = s->box().box().entry();
    EXPECT_EQ(entry.maxCells, 29);
    EXPECT_EQ(entry.screenKind, ScreenKind::HowToWrite);
    EXPECT_TRUE(s->box().tmrEqArrow().isActive()) << "the pointer blinks";

    // Exponents, pi and every letter, as in the Grapher; "sin" gets its parenthesis.
    type("y=x^2+p");
    EXPECT_EQ(boxText(s), "y=x^2+\\");
    retype("y=sinx");
    EXPECT_EQ(boxText(s), "y=sin(x");
    EXPECT_EQ(s->messageLabel().text().toStdString(), "Use parentheses around a function argument.");

    // Enter checks: a sound equation is taken and says nothing; a faulty one gets the engine's message.
    retype("y=2x");
    press(Qt::Key_Return);
    EXPECT_EQ(s->session().request().ErrorCode, 0);
    EXPECT_EQ(s->session().request().PlotText, "Y=2*X");
    EXPECT_TRUE(s->messageLabel().text().isEmpty());
    EXPECT_EQ(boxText(s), "y=2x") << "the equation stays in the box";

    retype("y=(x+1");
    press(Qt::Key_Return);
    const int code = s->session().request().ErrorCode;
    EXPECT_NE(code, 0);
    EXPECT_EQ(s->messageLabel().text().toStdString(), MessageForCode(code));
    EXPECT_FALSE(s->messageLabel().text().isEmpty());

    // Edit > Undo steps back through the box's changes.
    mdi->refreshEditMenu();
    EXPECT_TRUE(item(QStringLiteral("mnuEditUndo"))->isEnabled());
    item(QStringLiteral("mnuEditUndo"))->trigger();
    settle();
    EXPECT_EQ(boxText(s), "y=(x+");
    // Edit > Copy and Paste through the menu.
    QTest::mouseDClick(s->box().surfaceWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    settle();
    mdi->refreshEditMenu();
    ASSERT_TRUE(item(QStringLiteral("mnuEditItem(1)"))->isEnabled());
    item(QStringLiteral("mnuEditItem(1)"))->trigger();
    EXPECT_EQ(clipboard.text(), "y=(x+");
}

TEST_F(HowToWriteTest, ChecksAsTheProgramItBelongsTo) {
    HowToWrite* s = openHowToWrite(Program::Tracker, "mnuTRHowtoWrite");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->session().mode(), GraphMode::Tracker);
    // An equation with neither x nor y: refused by the games and the practice, drawn by the Grapher.
    type("3=3");
    press(Qt::Key_Return);
    EXPECT_NE(s->session().request().ErrorCode, 0);

    HowToWrite* same = openHowToWrite(Program::Grapher, "mnuEGHowtoWrite");
    ASSERT_EQ(same, s);
    EXPECT_EQ(s->session().mode(), GraphMode::Grapher);
    press(Qt::Key_Return);
    EXPECT_EQ(s->session().request().ErrorCode, 0);
    EXPECT_TRUE(s->messageLabel().text().isEmpty());
}

TEST_F(HowToWriteTest, ActivatedItTakesTheCurrentProgramOrGoesBackToItsOwn) {
    HowToWrite* s = openHowToWrite(Program::Zoglets, "mnuZOHowtoWrite");
    ASSERT_NE(s, nullptr);
    QMdiSubWindow* howTo = windowOf(s);

    // Tracker's instructions become active: Tracker is current.
    HelpScreen* tracker = openHelp(Program::Tracker, "mnuTRSeeInstructions");
    ASSERT_NE(tracker, nullptr);
    EXPECT_FALSE(checked("mnuZOHowtoWrite"));
    mdi->workspace()->setActiveSubWindow(howTo);
    settle();
    EXPECT_EQ(mdi->activeScreen(), s);
    EXPECT_EQ(s->program(), Program::Tracker);
    EXPECT_EQ(mdi->settings().currentProgram, Program::Tracker);
    EXPECT_TRUE(checked("mnuTRHowtoWrite"));
    EXPECT_FALSE(checked("mnuZOHowtoWrite"));
    EXPECT_TRUE(item(QStringLiteral("mnuTRMenu"))->isVisible());
    EXPECT_EQ(s->session().mode(), GraphMode::Tracker);

    // With Teacher Options current, activating it brings its own program's menu back.
    mdi->workspace()->setActiveSubWindow(windowOf(tracker));
    settle();
    mdi->SwitchProgram(Program::TeacherOptions);
    EXPECT_FALSE(item(QStringLiteral("mnuTRMenu"))->isVisible());
    mdi->workspace()->setActiveSubWindow(howTo);
    settle();
    EXPECT_EQ(s->program(), Program::Tracker);
    EXPECT_EQ(mdi->settings().currentProgram, Program::Tracker);
    EXPECT_TRUE(item(QStringLiteral("mnuTRMenu"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("mnuTOMenu"))->isVisible());
    EXPECT_TRUE(checked("mnuTRHowtoWrite"));

    // It takes the Edit commands while active, and gives them up when another screen is.
    mdi->refreshEditMenu();
    type("x");
    mdi->refreshEditMenu();
    EXPECT_TRUE(item(QStringLiteral("mnuEditUndo"))->isEnabled());
    mdi->workspace()->setActiveSubWindow(windowOf(tracker));
    settle();
    mdi->refreshEditMenu();
    EXPECT_FALSE(item(QStringLiteral("mnuEditUndo"))->isEnabled());
    EXPECT_FALSE(checked("mnuTRHowtoWrite"));
}

TEST_F(HowToWriteTest, ItsPicturesHoldTheTextAndEverythingFitsASmallDisplay) {
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "800 x 600" : "1280 x 1024");
        if (small) makeWindow(DisplayMetrics{800, 600, 15, 15});
        HowToWrite* s = openHowToWrite(Program::Grapher, "mnuEGHowtoWrite");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(windowOf(s)->isMaximized(), small);
        for (const char* name : {"picExponents", "picConvenienceKeys", "picEquationEditing"}) {
            PlotSurfaceWidget* picture = s->picture(QString::fromLatin1(name));
            ASSERT_NE(picture, nullptr) << name;
            int ink = 0;
            for (int y = 0; y < picture->surface().height(); ++y)
                for (int x = 0; x < picture->surface().width(); ++x)
                    if (picture->surface().pixel(x, y) == colours::Black) ++ink;
            EXPECT_GT(ink, 200) << name;
        }
        EXPECT_GE(s->placedPage().sections.at(2).lines.size(), 4u);
        const QSize form = s->sizeHint();
        EXPECT_LE(form.width(), 800);
        EXPECT_LE(form.height(), 560);
        // The box stands below the last picture, beside its caption, and the message line below it.
        const QLabel* caption = s->findChild<QLabel*>(QStringLiteral("lblPractice"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), "Practice here:");
        EXPECT_GT(s->box().y(), s->picture(QStringLiteral("picEquationEditing"))->geometry().bottom());
        EXPECT_GT(s->box().x(), caption->geometry().right());
        EXPECT_GT(s->messageLabel().y(), s->box().geometry().bottom());
    }
}

}  // namespace
}  // namespace quorvane::testing
