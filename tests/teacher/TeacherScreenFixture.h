#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>

#include "MainWindowFixture.h"
#include "TeacherTestSupport.h"
#include "games/common/RecordReplays.h"
#include "platform/testing/RecordingToneGenerator.h"
#include "records/PasswordStore.h"
#include "teacher/screens/OTSeeRecs.h"
#include "teacher/screens/RecordsTable.h"
#include "teacher/screens/TeacherPage.h"
#include "teacher/screens/TeacherRegistration.h"

namespace quorvane::testing {

// The main window with Teacher Options registered, started on a fresh Records file ("class.zog", the
// games' Records file). Teacher Options is entered from the Programs menu as a teacher enters it, keys
// are typed with QTest and the dialogs are answered from a script.
class TeacherScreenTest : public MainWindowFixture {
protected:
    void SetUp() override {
        path = folder.file("class.zog");
        createRecords(path);
        MainWindowFixture::SetUp();
        startOn(path);
    }

    void registerPrograms(MDI& window) override {
        // The replay screens of the games take the queues; here the test keeps them.
        replays.setZogletsQueueReplay(
            [this](ReplayQueue<GlobGameRecord> queue, RecordsSection section, std::function<void()> back) {
                zogletsQueues.push_back(std::move(queue));
                replayedSection = section;
                backToTeacher = std::move(back);
            });
        replays.setTrackerQueueReplay(
            [this](ReplayQueue<TrackerGameRecord> queue, RecordsSection section, std::function<void()> back) {
                trackerQueues.push_back(std::move(queue));
                replayedSection = section;
                backToTeacher = std::move(back);
            });
        RegisterTeacherOptions(window,
                               {dialogs, files, clock, tones, &replays, &teacher_testing::quickHasher()});
    }

    // A finished game admitted as a station admits one; its shots name the score.
    void admit(const std::string& file, RecordsSection section, int score, const std::string& name,
               const std::string& date = "05-06-2026") {
        StoredGame game;
        if (isZogletsSection(section)) {
            game = testing_support::savedGame(score);
        } else {
            TrackerGameRecord tracker;
            tracker.hiddenGraphs.set("Y=" + std::to_string(score) + ",");
            game = tracker;
        }
        ASSERT_EQ(access.admitGame(file, indexRecordOf(section), firstGameRecordOf(section), game, name, date,
                                   static_cast<std::int16_t>(score), static_cast<std::int16_t>(100 + score)),
                  0);
    }
    static SectionIndex indexOf(const std::string& file, RecordsSection section) {
        return testing_support::indexOf(testing_support::readAll(file), section);
    }
    static std::vector<std::string> namesOf(const std::string& file, RecordsSection section) {
        const SectionIndex index = indexOf(file, section);
        std::vector<std::string> names;
        for (int rank = 1; rank <= index.count; ++rank)
            names.push_back(trimBlanks(index.nameOfSlot(index.slotAtRank(rank))));
        return names;
    }

    // The records screen now shown.
    OTSeeRecs* records() const { return qobject_cast<OTSeeRecs*>(mdi->activeScreen()); }
    // A click on a rank's name, as a teacher selects it.
    void clickRank(int rank) {
        RecordsTable& table = records()->table();
        QTest::mouseClick(&table, Qt::LeftButton, Qt::NoModifier, table.nameRect(rank).center());
        settle();
    }
    std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        for (const auto& row : records()->model().rows())
            names.push_back(row.name);
        return names;
    }
    // The next message box is answered so.
    void answer(DialogAnswer a) { dialogs.answerMessage(a); }

    void createRecords(const std::string& file) {
        ASSERT_TRUE(createRecordsFile(files, file, freshRecord1()).ok());
    }

    // The program as started with this games' Records file.
    void startOn(const std::string& file, const std::string& title = "") {
        RecordsContext context;
        context.gamesFile.path = file;
        context.gamesFile.title = title;
        context.startUpList.append(file, title);
        mdi->settings().records.takeStartUpContext(context);
    }

    // A password set as another station (or an administrator) sets it; "" makes it blank.
    void setPassword(const std::string& file, PasswordKind which, const std::string& text) {
        PasswordField field = blankPasswordField();
        if (!text.empty()) {
            ASSERT_TRUE(teacher_testing::quickHasher().hash(text, field));
        }
        ASSERT_EQ(storePasswordField(access, file, which, field), 0);
    }
    bool passwordIs(const std::string& file, PasswordKind which, const std::string& text) {
        const auto stored = loadPasswords(access, file);
        if (!stored) return false;
        const PasswordField& field = which == PasswordKind::Regular ? stored->regular : stored->master;
        if (text.empty()) return isBlankPassword(field);
        return teacher_testing::quickHasher().verify(field, text);
    }

    // The screen shown now, once the gateway has moved on.
    TeacherPage* screen() const { return qobject_cast<TeacherPage*>(mdi->activeScreen()); }
    QString screenName() const {
        QWidget* active = mdi->activeScreen();
        return active ? active->objectName() : QString();
    }
    // Waits (for the gateway's 250 ms) until the named screen is the active one.
    bool waitFor(const char* name) {
        const QString wanted = QString::fromLatin1(name);
        for (int i = 0; i < 200 && screenName() != wanted; ++i) {
            QTest::qWait(10);
            settle();
        }
        return screenName() == wanted;
    }

    // "Teacher &Options" in the Programs menu; the screen the gateway leads to.
    QString enter() {
        item("mnuPTO")->trigger();
        settle();
        EXPECT_EQ(screenName(), "CheckDiskPass");
        for (int i = 0; i < 200 && screenName() == "CheckDiskPass"; ++i) {
            QTest::qWait(10);
            settle();
        }
        return screenName();
    }

    template <typename T = QWidget>
    T* control(const char* name) const {
        QWidget* active = mdi->activeScreen();
        T* found = active ? active->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name << " on " << screenName().toStdString();
        return found;
    }
    QString label(const char* name) const {
        auto* l = control<QLabel>(name);
        return l && l->isVisible() ? l->text() : QString();
    }
    bool shown(const char* name) const {
        QWidget* w = control(name);
        return w && w->isVisible();
    }
    bool enabled(const char* name) const {
        QWidget* w = control(name);
        return w && w->isVisible() && w->isEnabled();
    }
    void click(const char* name) {
        auto* b = control<QAbstractButton>(name);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
        b->click();
        settle();
    }
    QWidget* keyTarget() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : mdi.get();
    }
    void type(const char* keys) {
        QTest::keyClicks(keyTarget(), keys);
        settle();
    }
    void press(Qt::Key key) {
        QTest::keyClick(keyTarget(), key);
        settle();
    }
    // What a password box holds (never more than its X's).
    QString boxText(const char* name) const {
        auto* box = control<QLineEdit>(name);
        return box ? box->text() : QString();
    }

    // Enters Teacher Options on a file with the password typed at FriendorFoe.
    void enterWith(const char* password) {
        ASSERT_EQ(enter(), "FriendorFoe");
        type(password);
        press(Qt::Key_Return);
        ASSERT_EQ(screenName(), "OTMainMenu");
    }
    // A Teacher Options menu item, chosen as a teacher chooses it.
    void choose(const char* itemName) {
        QAction* a = item(itemName);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << itemName;
        ASSERT_TRUE(teacherMenu()->isEnabled()) << "the Teacher Options menu is disabled";
        a->trigger();
        settle();
    }
    QAction* teacherMenu() const { return mdi->menuItem(QStringLiteral("mnuTOMenu")); }
    bool windowHasButton() const {
        auto* window = qobject_cast<QMdiSubWindow*>(mdi->activeScreen()->parentWidget());
        return window && !(window->windowFlags() & Qt::CustomizeWindowHint);
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& s : dialogs.shown())
            texts.push_back(s.text);
        return texts;
    }

    static void makeReadOnly(const std::string& file) { chmod(file.c_str(), 0444); }

    RecordReplays replays;
    std::vector<ReplayQueue<GlobGameRecord>> zogletsQueues;
    std::vector<ReplayQueue<TrackerGameRecord>> trackerQueues;
    std::optional<RecordsSection> replayedSection;
    std::function<void()> backToTeacher;
    teacher_testing::TempDir folder;
    std::string path;
    RecordingToneGenerator tones;
    NoBusyPointer busy;
    RecordsAccess access{files, clock, dialogs, busy};
};

}  // namespace quorvane::testing
