#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "ZogletsTestSupport.h"
#include "entry/EquationBoxWidget.h"
#include "games/common/RecordReplays.h"
#include "games/common/SeeRecs.h"
#include "games/zoglets/Board.h"
#include "games/zoglets/ZOGame.h"
#include "games/zoglets/ZOReplay.h"
#include "games/zoglets/ZogletsRegistration.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/testing/RecordingToneGenerator.h"
#include "records/RecordsAccess.h"
#include "records/RecordsFile.h"
#include "shell/MDI.h"

namespace quorvane::testing {

// The main window with Zoglets registered, a fresh games' Records file in a temporary folder, a fixed
// random generator, recorded tones and a fake clock (pauses are instant). Games are started from the
// Zoglets menu as a student starts them.
class ZogletsScreenTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(files.createFile(recordsPath, RecordsFile::initialFileBytes(SectionIndex{})).ok());
        useGamesFile(recordsPath);
        mdi->settings().setRandom(std::make_unique<TestRandom>(seed));
        clock.setToday("03-14-2027");
    }

    void registerPrograms(MDI& window) override {
        RegisterZoglets(window,
                        ZogletsScreenServices{clipboard, dialogs, files, clock, tones, replays, askName});
    }

    // The games' Records file (and the start-up context every program choice goes back to).
    void useGamesFile(const std::string& path, const RecordsList& list = {}) {
        RecordsContext context;
        context.gamesFile = GamesRecordsFile{path, "", false, {}};
        context.startUpList = list;
        context.groupsInUse = groupsInUse(list);
        mdi->settings().records.takeStartUpContext(context);
        mdi->setGroupsInUse(context.groupsInUse);
    }

    // Zoglets > "Start a &Novice Game" or "Start an &Expert Game".
    ZOGame* startGame(GameLevel level) {
        mdi->chooseProgram(Program::Zoglets);
        item(level == GameLevel::Expert ? "mnuZOExpertStart" : "mnuZONoviceStart")->trigger();
        settle();
        auto* screen = qobject_cast<ZOGame*>(mdi->activeScreen());
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    QWidget* keyTarget() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : mdi.get();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(keyTarget(), key, mods);
    }
    // Empties the box (Shift+Backspace), types a shot and presses Enter.
    void shoot(const std::string& equation) {
        press(Qt::Key_Backspace, Qt::ShiftModifier);
        QTest::keyClicks(keyTarget(), QString::fromStdString(equation));
        press(Qt::Key_Return);
    }
    static void click(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The live globs of the game's board, as world points.
    static std::vector<WorldPoint> liveGlobs(ZOGame* s) {
        std::vector<WorldPoint> live;
        const GlobTable table = s->model().globTable();
        for (int k = 1; k <= GlobTable::kGlobs; ++k) {
            const BoardPoint p = table.entry(k);
            if (cellOf(s->model().request(), p) == 1) live.emplace_back(p.column - 10, p.row - 8);
        }
        return live;
    }
    // The rows (y values) with live globs, and how many on each.
    static std::map<int, int> liveRows(ZOGame* s) {
        std::map<int, int> rows;
        for (auto [x, y] : liveGlobs(s))
            ++rows[y];
        return rows;
    }
    // A vertical line X=k through no glob and no absorber of the board, away from the axis.
    static int emptyColumn(ZOGame* s) {
        std::set<int> used;
        const GlobTable table = s->model().globTable();
        for (int k = 1; k <= GlobTable::kEntries; ++k)
            used.insert(table.entry(k).column - 10);
        for (int x = -9; x <= 9; ++x)
            if (x != 0 && !used.count(x)) return x;
        ADD_FAILURE() << "no empty column";
        return 0;
    }
    // Shoots every row with live globs until the game is over; the shots fired.
    std::vector<std::string> playToTheEnd(ZOGame* s) {
        std::vector<std::string> fired;
        while (!s->model().over() && !liveRows(s).empty()) {
            const int y = liveRows(s).begin()->first;
            fired.push_back("y=" + std::to_string(y));
            shoot(fired.back());
        }
        return fired;
    }

    static Colour gridPixel(ZOGame* s, int x, int y) { return s->gridWidget().surface().pixel(x, y); }
    static Colour latticePixel(ZOGame* s, WorldPoint p) {
        return gridPixel(s, 300 + 30 * p.first, 240 - 30 * p.second);
    }
    static bool visible(QWidget* w) { return w != nullptr && w->isVisibleTo(w->parentWidget()); }

    SectionIndex readIndex(RecordsSection section) {
        NoBusyPointer busy;
        RecordsAccess access(files, clock, dialogs, busy);
        std::unique_ptr<RandomAccessFile> file;
        SectionIndex index;
        EXPECT_EQ(access.openRecordsShared(recordsPath, file), 0);
        EXPECT_EQ(access.readSectionIndex(recordsPath, *file, indexRecordOf(section), index), 0);
        return index;
    }

    // The dialogs' texts since the test began, in order.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> out;
        for (const auto& s : dialogs.shown())
            out.push_back(s.text);
        return out;
    }

    // A new main window whose games ask the players' name through the given question.
    void reopenWithNameQuestion(NameAsker question) {
        askName = std::move(question);
        makeWindow(DisplayMetrics{1280, 1024, 15, 15});
        useGamesFile(recordsPath);
        mdi->settings().setRandom(std::make_unique<TestRandom>(seed));
    }

    static constexpr std::uint64_t seed = 20270314;
    NameAsker askName;
    TempFolder folder;
    std::string recordsPath = folder.file("Zoglets Records.zog");
    RecordingToneGenerator tones;
    RecordReplays replays;
};

}  // namespace quorvane::testing
