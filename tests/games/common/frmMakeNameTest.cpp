// The players' name dialog: OK only while a name is typed, 30 characters at most, Cancel hands back
// nothing, and its place under the game screen.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ModalWatch.h"
#include "QtTestApplication.h"
#include "games/common/frmMakeName.h"

namespace quorvane::testing {
namespace {

class FrmMakeNameTest : public ::testing::Test {
protected:
    // One QApplication serves every test in the suite, and widgets cannot be built without one.
    static void SetUpTestSuite() { qtTestApplication(); }
};

TEST_F(FrmMakeNameTest, OkIsEnabledOnlyWhileTheNameIsNotBlank) {
    frmMakeName form("Zoglets Records", QPoint(400, 500), 15);
    EXPECT_EQ(form.windowTitle(), "Zoglets Records");
    EXPECT_FALSE(form.okButton().isEnabled());
    // Text made only of spaces counts as no name.
    form.nameBox().setText("   ");
    EXPECT_FALSE(form.okButton().isEnabled());
    form.nameBox().setText(" Ann");
    EXPECT_TRUE(form.okButton().isEnabled());
    form.nameBox().setText("");
    EXPECT_FALSE(form.okButton().isEnabled());
    EXPECT_EQ(form.nameBox().maxLength(), 30);
    EXPECT_TRUE(form.okButton().isDefault());
}

TEST_F(FrmMakeNameTest, ItStandsCentredOnTheAnchorWithItsBottom600TwipsBelowIt) {
    frmMakeName form("Records", QPoint(400, 500), 15);
    EXPECT_EQ(form.x() + form.width() / 2, 400);
    // The third argument is twips per pixel, so 600 twips at 15 a pixel put the bottom 40 pixels
    // below the anchor.
    EXPECT_EQ(form.y() + form.height(), 500 + 40);
}

TEST_F(FrmMakeNameTest, TypedNameComesBackAndCancelGivesNothing) {
    frmMakeName form("Zoglets Records", QPoint(400, 500), 15);
    // ask runs modally, so the typing is queued to run once the dialog shows, and Return ends it
    // through the default OK button.
    whenModalShows([](QWidget* w) {
        auto* box = w->findChild<QLineEdit*>("txtEnterName");
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(box, "Ann and Bo and Cy and Dee and Eve");
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Of the 33 characters typed, only the first 30 reach the box, and the trailing space is kept.
    EXPECT_EQ(form.ask(), std::optional<std::string>("Ann and Bo and Cy and Dee and "))
        << "30 characters at most";

    frmMakeName again("Zoglets Records", QPoint(400, 500), 15);
    whenModalShows([](QWidget* w) {
        auto* cancel = w->findChild<QPushButton*>("btnCancel");
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    EXPECT_EQ(again.ask(), std::nullopt);
}

}  // namespace
}  // namespace quorvane::testing
