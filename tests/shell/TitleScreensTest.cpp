// The welcome screen, the four title screens and the About box.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "ModalWatch.h"
#include "ShellFixture.h"
#include "shell/TitleArt.h"
#include "shell/TitlePicture.h"
#include "shell/TitleScreen.h"
#include "shell/frmAbout.h"

namespace quorvane::testing {
namespace {

// Looks up a child QLabel by object name and returns its text. When there is no such label it
// returns a placeholder that names the missing label, so a failing EXPECT_EQ shows which label was
// absent instead of dereferencing null.
QString labelText(QWidget* screen, const char* name) {
    auto* label = screen->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

using ShellTitles = ShellFixture;

TEST_F(ShellTitles, EachProgramItemOpensItsTitleScreen) {
    // Each case ties a Programs menu item to the title screen it must open. It gives the expected
    // window caption, the hint text, and whether the subwindow keeps its system menu; only the
    // Zoglets case expects no system menu.
    struct Case {
        const char* item;
        const char* screen;
        const char* caption;
        const char* hint;
        bool controlBox;
    };
    const Case cases[] = {
        {"mnuPEG", "EGtitle", "Vivadada Derared",
         "To begin,\nselect from the Vivadada Derared menu at the top of the screen.", true},
        {"mnuPLQ", "LQtitle", "Duvadi & Duvidedev Ivurud",
         "To begin,\nselect from the Duvadi & Duvidedev Ivurud menu at the top of the screen.", true},
        {"mnuPZO", "ZOtitle", "Zoglets", "To begin,\nselect from the Zoglets menu at the top of the screen.",
         false},
        {"mnuPTR", "TRtitle", "Tracker", "To begin,\nselect from the Tracker menu at the top of the screen.",
         true},
    };
    // The cases run in order on one main window, so each trigger happens while the previous
    // program's title screen is still open. The openScreenCount check of 1 then proves that the
    // earlier screen closed. settle() lets its deferred deletion finish before the count is taken.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        item(c.item)->trigger();
        settle();
        QWidget* screen = mdi->activeScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->objectName(), c.screen);
        QMdiSubWindow* window = windowOf(screen);
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_EQ(labelText(screen, "lblChooseMenu"), c.hint);
        // controlBox is checked through Qt::WindowSystemMenuHint on the subwindow's flags.
        EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowSystemMenuHint), c.controlBox);
        EXPECT_TRUE(checked(c.item));
        // The previous program's title screen has given way.
        EXPECT_EQ(mdi->openScreenCount(), 1);
        // The title picture must carry the same name as the caption, and every title screen's
        // picture must have the "tag" property "CheckTwips".
        auto* picture = screen->findChild<TitlePicture*>("picTitle");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->name(), c.caption);
        EXPECT_EQ(picture->property("tag").toString(), "CheckTwips");
    }
}

TEST_F(ShellTitles, ChoosingTheProgramAgainBringsItsTitleScreenForward) {
    item("mnuPTR")->trigger();
    ASSERT_NE(mdi->findScreen("TRtitle"), nullptr);
    // Opening a second Tracker screen and settling makes it the active screen. The title screen is
    // expected to close itself when it loses the activation, so findScreen then returns null.
    FakeScreen* other = openFake("TRPractice", Program::Tracker, "mnuTRPractice", true);
    settle();
    // Another screen became active: the title screen closed itself.
    EXPECT_EQ(mdi->findScreen("TRtitle"), nullptr);
    EXPECT_EQ(mdi->activeScreen(), other);

    // The first trigger recreates TRtitle. The second trigger must only bring that same screen
    // forward: the active pointer is unchanged and the count stays at 2 (the fake screen plus the
    // title screen), with no duplicate made.
    item("mnuPTR")->trigger();
    QWidget* title = mdi->activeScreen();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->objectName(), "TRtitle");
    item("mnuPTR")->trigger();
    EXPECT_EQ(mdi->activeScreen(), title);
    EXPECT_EQ(mdi->openScreenCount(), 2);
}

TEST_F(ShellTitles, WelcomeScreenGreetsAndGivesWayToTheFirstProgram) {
    // A normal start must show the welcome screen with File Close enabled and no override cursor
    // left behind.
    startNormally();
    QWidget* hello = mdi->activeScreen();
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->objectName(), "frmHello");
    EXPECT_EQ(windowOf(hello)->windowTitle(), "Welcome");
    EXPECT_EQ(labelText(hello, "lblHello"), "Select from the Programs menu at the top of the screen.");
    EXPECT_EQ(hello->findChild<TitlePicture*>("picTitle")->name(), "Quorvane");
    EXPECT_TRUE(enabled("mnuFileClose"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    item("mnuPZO")->trigger();
    // settle() lets the welcome screen's deferred deletion run, so findScreen no longer sees it.
    settle();
    EXPECT_EQ(mdi->findScreen("frmHello"), nullptr);
    EXPECT_NE(mdi->findScreen("ZOtitle"), nullptr);
}

TEST_F(ShellTitles, AboutBoxListsTheProgramsAndKeepsTheTitleScreen) {
    item("mnuPZO")->trigger();
    QWidget* title = mdi->activeScreen();
    bool seen = false;
    // The watcher is armed before the trigger because the About box is modal. trigger() does not
    // return until the box's loop ends, and the timer-driven callback runs inside that loop,
    // checks the box and clicks OK to end it.
    whenModalShows([&](QWidget* w) {
        seen = true;
        EXPECT_EQ(w->objectName(), "frmAbout");
        EXPECT_EQ(w->windowTitle(), "About Quorvane");
        EXPECT_EQ(labelText(w, "lblPackage"), "Quorvane is a package of four programs:");
        const char* names[] = {"Vivadada Derared", "Duvadi & Duvidedev Ivurud", "Zoglets", "Tracker"};
        // The names are expected in lblProgram0 through lblProgram3, in the order of the names
        // array.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(labelText(w, QStringLiteral("lblProgram%1").arg(i).toLatin1().constData()), names[i]);
        EXPECT_EQ(labelText(w, "lblVersion"), "This is version 3.5");
        // While the box is up, the About item is checked and the edit item is disabled. After OK,
        // the About check must clear again.
        EXPECT_TRUE(mdi->menuItem("mnuAbout")->isChecked());
        EXPECT_FALSE(mdi->menuItem("mnuEditItem(1)")->isEnabled());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass ends once the box shows";
        w->findChild<QPushButton*>("btnOK")->click();
    });
    item("mnuAbout")->trigger();
    settle();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(checked("mnuAbout"));
    // Comparing pointers shows that the About box left the very same Zoglets title screen open,
    // along with its checked item and its visible menu.
    EXPECT_EQ(mdi->findScreen("ZOtitle"), title);
    EXPECT_TRUE(checked("mnuPZO"));
    EXPECT_TRUE(visible("mnuZOMenu"));
}

TEST_F(ShellTitles, AboutBoxClosesWhenItLosesTheActivation) {
    bool closed = false;
    whenModalShows([&](QWidget* w) {
        // QPointer becomes null if the box is deleted, so closed counts either deletion or hiding
        // as closing. The last two calls close the spare widget, which WA_DeleteOnClose then
        // frees, and close the box if it stayed up so the test cannot hang.
        QPointer<QWidget> about(w);
        // Another window takes the activation.
        auto* other = new QWidget;
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->show();
        QApplication::setActiveWindow(other);
        EXPECT_TRUE(QTest::qWaitForWindowActive(other));
        QCoreApplication::processEvents();
        closed = !about || !about->isVisible();
        other->close();
        if (about && about->isVisible()) about->close();
    });
    item("mnuAbout")->trigger();
    // trigger() returns only after the modal loop ends, so the callback has already set closed.
    EXPECT_TRUE(closed);
}

// Counts the pixels of a colour in an image (to within a small tolerance for smoothing).
int pixelsNear(const QImage& image, const QColor& colour) {
    // A pixel counts when each of red, green and blue differs from the target by less than 8. For
    // example, (250, 250, 250) counts as white (255, 255, 255) because each difference is 5.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 8 && std::abs(c.green() - colour.green()) < 8 &&
                std::abs(c.blue() - colour.blue()) < 8)
                ++n;
        }
    return n;
}

TEST_F(ShellTitles, TitlePicturesDrawTheirGraphsInTheSlotColours) {
    struct Case {
        TitleArt art;
        std::vector<int> slotNumbers;
    };
    // slotNumbers lists the slot colours that each art must show in more than 150 pixels.
    const Case cases[] = {
        {TitleArt::Suite, {1, 2, 3, 4, 5}},    {TitleArt::Grapher, {1, 2, 3, 4, 5}},
        {TitleArt::Practice, {1, 2, 3, 4, 5}}, {TitleArt::Zoglets, {1}},
        {TitleArt::Tracker, {1, 3}},
    };
    for (const Case& c : cases) {
        // The enum is cast to int so that a failure reports which art was being drawn.
        SCOPED_TRACE(static_cast<int>(c.art));
        // The image starts black so any area the art leaves unpainted stays black. The last check
        // allows black in less than a tenth of the image.
        QImage image(titleArtSize(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        // The drawing rectangle is the whole image, because titleArtSize gives both sizes.
        paintTitleArt(painter, QRectF(QPointF(0, 0), QSizeF(titleArtSize())), "Name", c.art);
        painter.end();
        for (int slot : c.slotNumbers)
            EXPECT_GT(pixelsNear(image, slotColour(slot)), 150) << "slot " << slot;
        // The background is painted white and the name in dark blue at the top.
        EXPECT_GT(pixelsNear(image, Qt::white), image.width() * image.height() / 3);
        // Only the top 110 rows are searched, and they must hold more than 300 pixels near (0, 0,
        // 160).
        EXPECT_GT(pixelsNear(image.copy(0, 0, image.width(), 110), QColor(0, 0, 160)), 300);
        EXPECT_LT(pixelsNear(image, Qt::black), image.width() * image.height() / 10);
    }
    // The slot colours are those of the Grapher's graph slots, 6..10 repeating 1..5.
    EXPECT_EQ(slotColour(2), QColor(0, 128, 0));
    EXPECT_EQ(slotColour(5), QColor(248, 128, 0));
    EXPECT_EQ(slotColour(7), slotColour(2));
}

}  // namespace
}  // namespace quorvane::testing
