#pragma once

#include <gtest/gtest.h>
#include <sodium.h>

#include <string>
#include <vector>

#include "RecordsFileValidity.h"
#include "RecordsTestSupport.h"
#include "SavedGameFiles.h"
#include "platform/BusyPointer.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/RecordingToneGenerator.h"
#include "platform/testing/ScriptedDialogs.h"
#include "records/FileSettingsChange.h"
#include "records/PasswordStore.h"
#include "records/RecordsAccess.h"
#include "records/RecordsFileCreation.h"
#include "records/RecordsSection.h"
#include "records/SectionIndex.h"
#include "teacher/HoldingArea.h"
#include "teacher/TeacherContext.h"
#include "ui/SessionRecords.h"

namespace quorvane::teacher_testing {

using testing_support::TempDir;

// Hashing at the lowest cost libsodium allows: the same checks, without seconds of work per password.
inline const PasswordHasher& quickHasher() {
    static const PasswordHasher hasher({crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN});
    return hasher;
}

// A Teacher Options visit on a fresh Records file ("class.zog", the games' Records file), with scripted
// dialogs, recorded tones and a clock that never waits.
class TeacherFixture : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.file("class.zog");
        createRecords(path);
        startOn(path, "");
    }

    void createRecords(const std::string& file) {
        ASSERT_TRUE(createRecordsFile(files, file, freshRecord1()).ok());
    }

    // The program started with this games' Records file; then the "Teacher Options" item.
    void startOn(const std::string& file, const std::string& title) {
        RecordsContext context;
        context.gamesFile.path = file;
        context.gamesFile.title = title;
        context.startUpList.append(file, title);
        records.takeStartUpContext(context);
        newVisit();
    }
    void newVisit() {
        records.restoreStartUpContext();
        records.enterTeacherOptions();
    }

    // A password set as another station (or an administrator) sets it.
    void setPassword(const std::string& file, PasswordKind which, const std::string& text) {
        PasswordField field = blankPasswordField();
        if (!text.empty()) {
            ASSERT_TRUE(quickHasher().hash(normaliseTypedPassword(text), field));
        }
        ASSERT_EQ(storePasswordField(access, file, which, field), 0);
    }

    StoredPasswords passwordsOf(const std::string& file) {
        auto stored = loadPasswords(access, file);
        EXPECT_TRUE(stored.has_value());
        return stored.value_or(StoredPasswords{});
    }

    template <typename Model>
    static void typeText(Model& model, const std::string& text) {
        for (char c : text)
            model.key(static_cast<unsigned char>(c));
    }

    // A finished game admitted as a station admits one; its shots name the score.
    void admit(const std::string& file, RecordsSection section, int score, const std::string& name,
               const std::string& date = "05-06-2026", int gameId = -1) {
        StoredGame game;
        if (isZogletsSection(section)) {
            game = testing_support::savedGame(score);
        } else {
            TrackerGameRecord tracker;
            tracker.hiddenGraphs.set("Y=" + std::to_string(score) + ",");
            game = tracker;
        }
        const auto id = static_cast<std::int16_t>(gameId >= 0 ? gameId : 100 + score);
        ASSERT_EQ(access.admitGame(file, indexRecordOf(section), firstGameRecordOf(section), game, name, date,
                                   static_cast<std::int16_t>(score), id),
                  0);
    }

    SectionIndex indexOf(const std::string& file, RecordsSection section) {
        return testing_support::indexOf(testing_support::readAll(file), section);
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& shown : dialogs.shown())
            texts.push_back(shown.text);
        return texts;
    }

    TempDir dir;
    std::string path;
    PosixFileSystem files;
    FakeClock clock;
    ScriptedDialogs dialogs;
    RecordingToneGenerator tones;
    NoBusyPointer busy;
    RecordsAccess access{files, clock, dialogs, busy};
    SessionRecords records;
    TeacherContext context{access, quickHasher(), tones, busy, records};
    HoldingArea holding;
};

}  // namespace quorvane::teacher_testing
