// Where screens open: centred or maximised by the display, each kind centred once, title pictures
// fitted on large-font displays, and the main window's first normal size.
#include <QTimer>

#include "ShellFixture.h"
#include "shell/ScreenPlacement.h"
#include "shell/TitlePicture.h"
#include "shell/TitleScreen.h"

namespace quorvane::testing {
namespace {

using ShellPlacement = ShellFixture;

// A screen opened on the fixture's display stays in normal state and sits at half the spare room
// on each axis, with integer division. For example, a 300×200 window in a 1000×800 viewport lands
// at (350, 300).
TEST_F(ShellPlacement, ScreensAreCentredInTheWorkspace) {
    FakeScreen* screen = openFake("EGRectGraph", Program::Grapher, "mnuEGGrid(0)", true);
    QMdiSubWindow* window = windowOf(screen);
    const QSize area = mdi->workspace()->viewport()->size();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->x(), (area.width() - window->width()) / 2);
    EXPECT_EQ(window->y(), (area.height() - window->height()) / 2);
}

// The height in twips is the pixel height times twips per pixel, as the case notes show. Both
// 480×15 and 600×12 reach exactly 7200 and open maximised, while one pixel more (7215 or 7212)
// does not, so the limit is inclusive.
TEST_F(ShellPlacement, ScreensOpenMaximisedOnADisplayAtMost7200TwipsHigh) {
    struct Case {
        DisplayMetrics display;
        bool maximised;
    };
    const Case cases[] = {
        {{640, 480, 15, 15}, true},   // 7200 twips
        {{640, 481, 15, 15}, false},  // 7215 twips
        {{800, 600, 12, 12}, true},   // 7200 twips
        {{800, 601, 12, 12}, false},  // 7212 twips
        {{1280, 1024, 15, 15}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display.heightTwips());
        // Each case rebuilds the main window for its own display before opening the screen, so
        // nothing carries over from the case before.
        makeWindow(c.display);
        FakeScreen* screen = openFake("ZOGame", Program::Zoglets, "mnuZONoviceStart", true);
        EXPECT_EQ(windowOf(screen)->isMaximized(), c.maximised);
    }
}

// Once a kind has been centred, the session settings record it, and later moves and resizes of
// that window are left where the student puts them.
TEST_F(ShellPlacement, EachKindOfScreenIsCentredOnceInNormalState) {
    FakeScreen* first = openFake("EGRectGraph", Program::Grapher, "mnuEGGrid(0)", true);
    QMdiSubWindow* window = windowOf(first);
    EXPECT_TRUE(mdi->settings().wasCentred("EGRectGraph"));
    window->move(5, 7);
    window->resize(window->width() + 10, window->height());
    EXPECT_EQ(window->pos(), QPoint(5, 7)) << "the second resize leaves the window where the student put it";

    // A kind not yet centred is centred on its first resize in normal state.
    SessionSettings& settings = mdi->settings();
    EXPECT_FALSE(settings.wasCentred("ZOGame"));
    // A second subwindow is built by hand so that CentreOnce can be called directly, apart from
    // the opening path that openFake takes.
    auto* other = new QMdiSubWindow;
    other->setWidget(new QWidget);
    other->widget()->setObjectName("ZOGame");
    mdi->workspace()->addSubWindow(other);
    other->resize(300, 200);
    other->move(0, 0);
    other->show();
    CentreOnce(other, settings, "ZOGame");
    const QSize area = mdi->workspace()->viewport()->size();
    // The first call centres the 300×200 window the way screens are centred; for example, a
    // 1000×800 viewport gives (350, 300).
    EXPECT_EQ(other->pos(), QPoint((area.width() - 300) / 2, (area.height() - 200) / 2));
    EXPECT_TRUE(settings.wasCentred("ZOGame"));
    other->move(1, 1);
    // The kind is already recorded, so a second call leaves the window at (1, 1).
    CentreOnce(other, settings, "ZOGame");
    EXPECT_EQ(other->pos(), QPoint(1, 1));

    // A maximised window is not centred and the kind stays to be centred later.
    other->showMaximized();
    // A maximised window is neither moved nor recorded, so "TRGame" can still be centred the first
    // time it is seen in normal state. The kind is the string passed in, not the widget's object
    // name.
    CentreOnce(other, settings, "TRGame");
    EXPECT_FALSE(settings.wasCentred("TRGame"));
}

// The title program's item opens its title screen. On the fixture's display the picture stretches
// across the whole screen from the top-left corner.
TEST_F(ShellPlacement, TitlePicturesAreStretchedAtFifteenTwipsAndFittedOtherwise) {
    item("mnuPEG")->trigger();
    settle();
    QWidget* title = mdi->activeScreen();
    auto* picture = title->findChild<TitlePicture*>("picTitle");
    EXPECT_TRUE(picture->stretch());
    EXPECT_EQ(picture->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(picture->width(), title->width());

    // At 12 twips per pixel the display counts as having large fonts, so the picture keeps its
    // natural size instead of stretching.
    makeWindow(DisplayMetrics{1280, 1024, 12, 12});
    EXPECT_TRUE(mdi->settings().largeFonts());
    item("mnuPEG")->trigger();
    settle();
    title = mdi->activeScreen();
    picture = title->findChild<TitlePicture*>("picTitle");
    EXPECT_FALSE(picture->stretch());
    const QSize natural = titleArtSize();
    EXPECT_EQ(picture->size(), natural);
    EXPECT_EQ(picture->x(), (title->width() - natural.width()) / 2);
    // The picture is centred with 26 pixels kept free below it for the hint line. For example, a
    // 430-pixel screen and a 360-pixel picture give (430 − 360 − 26) / 2 = 22.
    EXPECT_EQ(picture->y(), (title->height() - natural.height() - 26) / 2);
}

// 800×600 at 15 twips is 9000 twips high, above the 7200 limit for other screens. Because it is
// below 1024×768, though, it counts as a small display, and that alone opens the welcome screen
// maximised.
TEST_F(ShellPlacement, WelcomeScreenOpensMaximisedOnASmallDisplay) {
    makeWindow(DisplayMetrics{800, 600, 15, 15});
    EXPECT_TRUE(mdi->settings().smallDisplay());
    startNormally();
    EXPECT_TRUE(windowOf(mdi->findScreen("frmHello"))->isMaximized());
}

// The first return to normal state sets the outer frame to 9630 × 7200 twips, which is 642 × 480
// pixels at 15 twips per pixel. processEvents lets the maximised state take effect before
// showNormal.
TEST_F(ShellPlacement, MainWindowGetsItsFirstNormalSizeOnce) {
    mdi->showMaximized();
    QCoreApplication::processEvents();
    mdi->showNormal();
    settle();
    const QSize outer = mdi->frameGeometry().size();
    EXPECT_EQ(outer, QSize(9630 / 15, 7200 / 15));

    // After the user sets a size of 900×700, a second maximise and restore must not impose the
    // first size again.
    mdi->resize(900, 700);
    mdi->showMaximized();
    QCoreApplication::processEvents();
    mdi->showNormal();
    settle();
    EXPECT_NE(mdi->frameGeometry().size(), QSize(9630 / 15, 7200 / 15));
}

// Two showBusy calls still leave a single wait cursor, which one showIdle removes. BusyScope sets
// the cursor for its scope and takes it off on leaving.
TEST_F(ShellPlacement, ShowIdleEndsTheHourglassHoweverOftenItWasShown) {
    HourglassPointer hourglass;
    hourglass.showBusy();
    hourglass.showBusy();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    hourglass.showIdle();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        BusyScope busy(hourglass);
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace quorvane::testing
