/*
 * Tests QtDialogs, which shows modal message boxes, text prompts and file dialogs and returns the
 * answer, or std::nullopt when cancelled. Each test first hands whenModalShows a callback that
 * receives the modal widget, then calls the blocking dialog method. The callback inspects the
 * dialog and closes it with a click, a key, accept() or reject(). The tests also check how the
 * program's button and icon choices map to Qt, how filters and default extensions are handled, and
 * which save dialogs confirm overwriting.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ModalWatch.h"
#include "QtTestApplication.h"
#include "platform/qt/QtDialogs.h"

namespace quorvane {
namespace {

using testing::whenModalShows;

// Types a name into the file dialog's name box and presses its accept button, as a user would.
// (selectFile() leaves the box alone once it has the focus.)
void typeFileName(QFileDialog* dialog, const QString& name) {
    // Finds the name box of Qt's own widget-based file dialog by its object name. If the box is
    // missing, the ASSERT ends this helper and fails the test.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    // accept() is virtual, so this still runs QFileDialog's accept, which reads the typed name.
    static_cast<QDialog*>(dialog)->accept();
}

class PlatformQtDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::qtTestApplication(); }
    QtDialogs dialogs;
};

TEST_F(PlatformQtDialogs, MessageBoxesHaveTheirButtonsIconAndTitle) {
    struct Case {
        DialogButtons buttons;
        DialogIcon icon;
        QMessageBox::StandardButtons expected;
        QMessageBox::Icon expectedIcon;
        QMessageBox::StandardButton click;
        DialogAnswer answer;
    };
    // Each case maps a DialogButtons and DialogIcon value to the Qt standard buttons and icon,
    // clicks one button and expects the matching answer. OkCancelDefaultCancel shows the same two
    // buttons as OkCancel.
    const Case cases[] = {
        {DialogButtons::Ok, DialogIcon::Information, QMessageBox::Ok, QMessageBox::Information,
         QMessageBox::Ok, DialogAnswer::Ok},
        {DialogButtons::OkCancel, DialogIcon::Warning, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Warning, QMessageBox::Cancel, DialogAnswer::Cancel},
        {DialogButtons::OkCancelDefaultCancel, DialogIcon::Warning, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Warning, QMessageBox::Ok, DialogAnswer::Ok},
        {DialogButtons::YesNo, DialogIcon::Question, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Question, QMessageBox::No, DialogAnswer::No},
        {DialogButtons::YesNo, DialogIcon::None, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon,
         QMessageBox::Yes, DialogAnswer::Yes},
        {DialogButtons::RetryCancel, DialogIcon::Critical, QMessageBox::Retry | QMessageBox::Cancel,
         QMessageBox::Critical, QMessageBox::Retry, DialogAnswer::Retry},
    };
    for (const Case& c : cases) {
        QMessageBox::StandardButtons seenButtons;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        QString seenTitle;
        QString seenText;
        whenModalShows([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            seenButtons = box->standardButtons();
            seenIcon = box->icon();
            seenTitle = box->windowTitle();
            seenText = box->text();
            box->button(c.click)->click();
        });
        const DialogAnswer answer =
            dialogs.message("The file is locked <now>.", "Zoglets", c.buttons, c.icon);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(seenButtons, c.expected);
        EXPECT_EQ(seenIcon, c.expectedIcon);
        EXPECT_EQ(seenTitle, QStringLiteral("Zoglets"));
        EXPECT_EQ(seenText, QStringLiteral("The file is locked <now>."));
    }
}

TEST_F(PlatformQtDialogs, EnterTakesTheDefaultButtonAndEscapeTheSafeOne) {
    struct Case {
        DialogButtons buttons;
        Qt::Key key;
        DialogAnswer answer;
    };
    // Escape gives the harmless answer: Ok when it is the only button, otherwise Cancel or No.
    // Return gives the first button, except for OkCancelDefaultCancel.
    const Case cases[] = {
        {DialogButtons::Ok, Qt::Key_Escape, DialogAnswer::Ok},
        {DialogButtons::OkCancel, Qt::Key_Escape, DialogAnswer::Cancel},
        {DialogButtons::YesNo, Qt::Key_Escape, DialogAnswer::No},
        {DialogButtons::RetryCancel, Qt::Key_Escape, DialogAnswer::Cancel},
        {DialogButtons::OkCancel, Qt::Key_Return, DialogAnswer::Ok},
        {DialogButtons::YesNo, Qt::Key_Return, DialogAnswer::Yes},
        {DialogButtons::RetryCancel, Qt::Key_Return, DialogAnswer::Retry},
        // The questions before something is lost take Cancel on Enter as on Esc.
        {DialogButtons::OkCancelDefaultCancel, Qt::Key_Return, DialogAnswer::Cancel},
        {DialogButtons::OkCancelDefaultCancel, Qt::Key_Escape, DialogAnswer::Cancel},
    };
    for (const Case& c : cases) {
        // The key is sent to the message box itself, which routes Return to its default button and
        // Escape to its escape button.
        whenModalShows([&](QWidget* w) { QTest::keyClick(w, c.key); });
        EXPECT_EQ(dialogs.message("Question", "Title", c.buttons, DialogIcon::Question), c.answer)
            << static_cast<int>(c.buttons) << " key " << c.key;
    }
}

TEST_F(PlatformQtDialogs, AskTextLimitsTheLengthAndCancelGivesNothing) {
    QString seenLabel;
    whenModalShows([&](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("New record"));
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // Moves the cursor to the end without selecting, so the typed keys are added after "Jo"
        // and do not replace it.
        edit->end(false);
        // Ten characters are typed, but the length limit of 5 keeps only "Abc" after "Jo", giving
        // "JoAbc".
        QTest::keyClicks(edit, QStringLiteral("Abcdefghij"));
        // The prompt is taken from whichever label in the dialog has text.
        for (auto* label : dialog->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) seenLabel = label->text();
        }
        dialog->accept();
    });
    EXPECT_EQ(dialogs.askText("Type your name:", "New record", "Jo", 5), std::optional<std::string>("JoAbc"));
    EXPECT_EQ(seenLabel, QStringLiteral("Type your name:"));

    whenModalShows([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(dialogs.askText("Type your name:", "New record", "Jo", 5), std::nullopt);

    whenModalShows([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
    // Initial text longer than the limit is cut down: with a limit of 6, "A name far too long"
    // becomes "A name".
    EXPECT_EQ(dialogs.askText("Name", "T", "A name far too long", 6), std::optional<std::string>("A name"));
}

TEST_F(PlatformQtDialogs, FileDialogsUseTheFilterAndReturnThePath) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString saved = dir.filePath("game.zom");
    {
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const std::string filter = "Saved games (*.zom);;All files (*.*)";

    QStringList seenFilters;
    whenModalShows([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open a saved game"));
        seenFilters = dialog->nameFilters();
        typeFileName(dialog, "game.zom");
    });
    EXPECT_EQ(dialogs.openFile("Open a saved game", filter, dir.path().toStdString()),
              std::optional<std::string>(saved.toStdString()));
    // The filter string is split at ";;" into one name filter per entry.
    EXPECT_EQ(seenFilters, QStringList({"Saved games (*.zom)", "All files (*.*)"}));

    whenModalShows([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(dialogs.openFile("Open a saved game", filter, dir.path().toStdString()), std::nullopt);

    whenModalShows([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // A name typed without an extension gets the first filter's extension, so "my work" is
        // returned as "my work.zom".
        typeFileName(dialog, "my work");
    });
    EXPECT_EQ(dialogs.saveFile("Save the game", filter, dir.path().toStdString()),
              std::optional<std::string>(dir.filePath("my work.zom").toStdString()))
        << "a name typed without extension gets the first filter's";

    // A converted file never replaces another: its dialog does not ask about replacing, the ordinary
    // save dialog does.
    bool asksBeforeReplacing = true;
    whenModalShows([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // Overwrite confirmation is on unless the dialog has the DontConfirmOverwrite option set.
        asksBeforeReplacing = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->reject();
    });
    EXPECT_EQ(dialogs.saveNewFile("Converted file", filter, dir.path().toStdString()), std::nullopt);
    EXPECT_FALSE(asksBeforeReplacing);
    whenModalShows([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        asksBeforeReplacing = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->reject();
    });
    EXPECT_EQ(dialogs.saveFile("Save the game", filter, dir.path().toStdString()), std::nullopt);
    EXPECT_TRUE(asksBeforeReplacing);
}

TEST(PlatformQtDialogsFilter, FirstExtension) {
    // Only the first pattern of the first filter counts, and its "*." prefix is removed. "*.*" and
    // an empty filter both give an empty extension.
    EXPECT_EQ(QtDialogs::firstExtension("Saved grids (*.zoe);;Old grids (*.ezo)"), "zoe");
    EXPECT_EQ(QtDialogs::firstExtension("Records files (*.zog)"), "zog");
    EXPECT_EQ(QtDialogs::firstExtension("All files (*.*)"), "");
    EXPECT_EQ(QtDialogs::firstExtension(""), "");
}

}  // namespace
}  // namespace quorvane
