// The records commands called as functions, on doubles of the file system and the clock: read failures
// in verify, and the wait for a lock held by another station.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <sstream>

#include "RecordsFileValidity.h"
#include "RecordsTestSupport.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/testing/FaultyFileSystem.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/SequenceRandom.h"
#include "records/PasswordHasher.h"
#include "records/RecordsFileCreation.h"
#include "records/cli/ConsoleDialogs.h"
#include "records/cli/RecordsCommand.h"

namespace quorvane {
namespace {

using namespace testing_support;

// A clock for the lock waits that can hand the lock back once so much time has passed.
class LockClock : public FakeClock {
public:
    std::function<void(std::int64_t)> onWait;
    void wait(int ms) override {
        FakeClock::wait(ms);
        if (onWait) onWait(millisecondsSinceEpoch());
    }
    int waited() const { return std::accumulate(waits().begin(), waits().end(), 0); }
};

class RecordsCliCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = dir_.file("class.zog");
        ASSERT_TRUE(createRecordsFile(real_, path_, freshRecord1()).ok());
    }

    struct Output {
        int status;
        std::string out;
        std::string err;
    };

    template <typename Command>
    Output run(Command command) {
        return run(faulty_, command);
    }
    template <typename Command>
    Output run(FileSystem& files, Command command) {
        std::ostringstream out, err;
        ConsoleDialogs dialogs(err);
        RecordsCommandEnvironment env{files, clock_, random_, dialogs, busy_, hasher_};
        CommandIo io{out, err};
        command(env, io);
        return {io.exitCode, out.str(), err.str()};
    }

    Output admit(int score, std::optional<double> wait = std::nullopt, const std::string& section = "zn") {
        RecordsAdmitOptions options;
        options.path = path_;
        options.section = section;
        options.score = score;
        options.name = "Player " + std::to_string(score);
        options.waitSeconds = wait;
        return run([&](RecordsCommandEnvironment& env, CommandIo& io) { RunRecordsAdmit(options, env, io); });
    }

    Output verify(bool repair = false) {
        const RecordsVerifyOptions options{path_, repair, std::nullopt};
        return run(
            [&](RecordsCommandEnvironment& env, CommandIo& io) { RunRecordsVerify(options, env, io); });
    }

    TempDir dir_;
    std::string path_;
    PosixFileSystem real_;
    FaultyFileSystem faulty_{real_};
    LockClock clock_;
    SequenceRandom random_{{0.25, 0.5, 0.75}};
    NoBusyPointer busy_;
    PasswordHasher hasher_;
};

// A read that fails anywhere in verify gives the message alone, never a report cut off where it failed.
TEST_F(RecordsCliCommandsTest, VerifyPrintsTheWholeReportOrOnlyAMessage) {
    for (int score : {40, 50, 60})
        ASSERT_EQ(admit(score).status, kExitOk);
    ASSERT_EQ(admit(7, std::nullopt, "tn").status, kExitOk);
    const Output sound = verify();
    ASSERT_EQ(sound.status, kExitOk) << sound.out << sound.err;

    int failedReads = 0;
    for (int k = 1; k <= 12; ++k) {
        faulty_.failRead(k);
        const Output run = verify();
        faulty_.failRead(1000000);
        if (run.out.empty()) {
            ++failedReads;
            EXPECT_EQ(run.status, kExitFailed) << k;
            EXPECT_NE(run.err.find("Reading file " + path_ + " failed."), std::string::npos) << run.err;
        } else {
            // Past the last read the report is whole and the same as before.
            EXPECT_EQ(run.out, sound.out) << k;
            EXPECT_EQ(run.status, kExitOk) << k;
        }
    }
    EXPECT_EQ(failedReads, 4 + 4);  // four indexes and four ranked games
}

struct LockCase {
    std::optional<double> waitSeconds;
    int waitedMs;  // how long the admission waited before it gave up
};

// Without --wait the access tries three times, five seconds apart; with it, never longer than asked.
TEST_F(RecordsCliCommandsTest, ALockHeldElsewhereEndsBusyAfterTheWait) {
    const std::vector<std::uint8_t> before = readAll(path_);
    faulty_.refuseExclusive(FileFailure::LockHeld);
    for (const LockCase& c : {LockCase{std::nullopt, 10000}, LockCase{0.0, 0}, LockCase{1.5, 1500},
                              LockCase{12.0, 12000}, LockCase{31.0, 31000}}) {
        const int start = clock_.waited();
        const Output run = admit(5, c.waitSeconds);
        EXPECT_EQ(run.status, kExitBusy) << c.waitedMs;
        EXPECT_EQ(clock_.waited() - start, c.waitedMs);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("File " + path_ + " is busy"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Retry"), std::string::npos) << run.err;
    }
    EXPECT_EQ(readAll(path_), before);

    // A password is not stored either, and says so the same way.
    RecordsSetPasswordOptions password{path_, true, false, true, 0.0};
    StreamPasswordInput none(std::cin);
    const Output stored = run([&](RecordsCommandEnvironment& env, CommandIo& io) {
        RunRecordsSetPassword(password, none, env, io);
    });
    EXPECT_EQ(stored.status, kExitBusy);
    EXPECT_EQ(readAll(path_), before);
}

// The station that held the lock lets go during the wait: the game goes in.
TEST_F(RecordsCliCommandsTest, ALockFreedDuringTheWaitAdmitsTheGame) {
    for (const LockCase& c : {LockCase{std::nullopt, 10000}, LockCase{20.0, 20000}}) {
        faulty_.refuseExclusive(FileFailure::LockHeld);
        const std::int64_t start = clock_.millisecondsSinceEpoch();
        clock_.onWait = [&](std::int64_t now) {
            if (now - start >= 16000 || (!c.waitSeconds && now - start >= 7000))
                faulty_.refuseExclusive(std::nullopt);
        };
        const int waitedBefore = clock_.waited();
        const Output run = admit(c.waitedMs, c.waitSeconds);
        EXPECT_EQ(run.status, kExitOk) << run.err;
        EXPECT_EQ(clock_.waited() - waitedBefore, c.waitedMs);
        clock_.onWait = nullptr;
    }
    EXPECT_EQ(indexOf(readAll(path_), RecordsSection::ZogletsNovice).count, 2);
    EXPECT_TRUE(fileProblems(path_).empty());
}

// An admission stopped halfway leaves its journal: verify says the file does not hold, and --repair puts
// the records back as they were before the admission.
TEST_F(RecordsCliCommandsTest, VerifyRepairPutsBackAnInterruptedAdmission) {
    for (int score : {40, 50, 60})
        ASSERT_EQ(admit(score).status, kExitOk);
    const std::vector<std::uint8_t> before = readAll(path_);
    for (int writes : {1, 2}) {
        FaultyFileSystem dying(real_);
        dying.dieAfterWrites(writes, true);
        const Output stopped = run(dying, [&](RecordsCommandEnvironment& env, CommandIo& io) {
            RunRecordsAdmit({path_, "zn", 55, "Late", std::nullopt, std::nullopt}, env, io);
        });
        ASSERT_NE(stopped.status, kExitOk) << writes;

        const Output found = verify();
        EXPECT_EQ(found.status, kExitFailed) << writes << found.out;
        const nlohmann::json report = nlohmann::json::parse(found.out);
        EXPECT_EQ(report["journal"], "whole");
        EXPECT_EQ(report["ok"], false);
        EXPECT_NE(found.err.find("--repair"), std::string::npos) << found.err;

        const Output repaired = verify(true);
        EXPECT_EQ(repaired.status, kExitOk) << writes << repaired.out << repaired.err;
        const nlohmann::json after = nlohmann::json::parse(repaired.out);
        EXPECT_EQ(after["repair"]["outcome"], "rolledBack");
        EXPECT_FALSE(after["repair"]["records"].empty());
        EXPECT_EQ(after["journal"], "none");
        EXPECT_EQ(after["ok"], true);
        EXPECT_EQ(readAll(path_), before) << writes;
    }
    // Nothing to put back: the repair says so and the report is the plain one.
    const Output quiet = verify(true);
    EXPECT_EQ(quiet.status, kExitOk);
    EXPECT_EQ(nlohmann::json::parse(quiet.out)["repair"]["outcome"], "none");
}

}  // namespace
}  // namespace quorvane
