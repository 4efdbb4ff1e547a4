#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "RecordsFileValidity.h"
#include "RecordsTestSupport.h"
#include "SavedGameFiles.h"
#include "StationSupport.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/ScriptedDialogs.h"
#include "records/RecordsAccess.h"
#include "records/RecordsFileCreation.h"

namespace quorvane {
namespace {

using namespace testing_support;

// A station that admits its games one after another, then waits, until it is killed. Each admission that
// succeeded is acknowledged on the pipe, as a player would be told "Your game has been added to the
// Records.".
[[noreturn]] void admittingStation(const std::string& path, const std::vector<int>& scores, int ackFd) {
    PosixFileSystem files;
    QuickClock clock;
    PatientDialogs dialogs;
    NoBusyPointer busy;
    RecordsAccess access(files, clock, dialogs, busy);
    for (int score : scores) {
        const std::int16_t result =
            access.admitGame(path, 1, 2, savedGame(score), "Station " + std::to_string(score), "05-06-2027",
                             static_cast<std::int16_t>(score), static_cast<std::int16_t>(score % 10000));
        if (result == -1) _exit(2);
        if (result == 0 && write(ackFd, &score, sizeof score) != sizeof score) _exit(3);
    }
    // Done before its kill came (a fast disk): it waits for it, so that every station is killed.
    for (;;)
        pause();
}

std::vector<int> rankedScores(const std::vector<std::uint8_t>& file) {
    const SectionIndex index = indexOf(file, RecordsSection::ZogletsNovice);
    std::vector<int> scores;
    for (int rank = 1; rank <= index.count; ++rank)
        scores.push_back(index.scoreOfSlot(index.slotAtRank(rank)));
    return scores;
}

// Stations admitting games are killed (SIGKILL) at random moments, batch after batch. After each batch the
// next station to take the lock puts back whatever change was stopped halfway; the file must then be
// sound and hold exactly the ten best of the acknowledged games and of those that got in unacknowledged
// (killed after the admission, before its answer): no acknowledged game is ever lost.
TEST(KilledStationsTest, GamesOfStationsKilledAtRandomMomentsAreNeverLost) {
    constexpr int kBatches = 75;
    constexpr int kStations = 4;
    constexpr int kGamesEach = 40;
    TempDir dir;
    const std::string path = dir.file("Killed stations.zog");
    PosixFileSystem files;
    ASSERT_TRUE(createRecordsFile(files, path, freshRecord1()).ok());

    std::mt19937 random(2027);
    std::set<int> acknowledged;
    std::set<int> attempted;
    int kills = 0;
    int rolledBack = 0;
    int tornJournals = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int batch = 0; batch < kBatches; ++batch) {
        // Each batch plays better games than the last, so most admissions write and a kill finds one
        // under way.
        std::vector<int> scores(kStations * kGamesEach);
        std::iota(scores.begin(), scores.end(), 1 + batch * kStations * kGamesEach);
        std::shuffle(scores.begin(), scores.end(), random);
        attempted.insert(scores.begin(), scores.end());

        int ack[2];
        ASSERT_EQ(pipe(ack), 0);
        std::vector<pid_t> stations;
        for (int s = 0; s < kStations; ++s) {
            std::vector<int> mine(scores.begin() + s * kGamesEach, scores.begin() + (s + 1) * kGamesEach);
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(ack[0]);
                admittingStation(path, mine, ack[1]);
            }
            stations.push_back(child);
        }
        close(ack[1]);
        std::vector<int> killAtUs(kStations);
        for (int& t : killAtUs)
            t = std::uniform_int_distribution<int>(0, 80000)(random);
        std::sort(killAtUs.begin(), killAtUs.end());
        const auto batchStart = std::chrono::steady_clock::now();
        for (int s = 0; s < kStations; ++s) {
            std::this_thread::sleep_until(batchStart + std::chrono::microseconds(killAtUs[s]));
            kill(stations[s], SIGKILL);
        }
        for (pid_t station : stations) {
            int status = 0;
            ASSERT_EQ(waitpid(station, &status, 0), station);
            if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++kills;
            ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "an admission failed";
        }
        int score = 0;
        while (read(ack[0], &score, sizeof score) == sizeof score)
            acknowledged.insert(score);
        close(ack[0]);

        FakeClock clock;
        ScriptedDialogs dialogs;
        NoBusyPointer busy;
        RecordsAccess next(files, clock, dialogs, busy);
        JournalRecovery found;
        ASSERT_EQ(next.repairInterruptedChange(path, &found), 0);
        rolledBack += found.outcome == JournalRecovery::Outcome::RolledBack ? 1 : 0;
        tornJournals += found.outcome == JournalRecovery::Outcome::TornJournalRemoved ? 1 : 0;

        const std::vector<std::string> problems = fileProblems(path);
        ASSERT_TRUE(problems.empty()) << "batch " << batch << ": " << problems.front();
        const std::vector<std::uint8_t> file = readAll(path);
        const std::vector<int> ranked = rankedScores(file);
        std::vector<int> candidates(acknowledged.begin(), acknowledged.end());
        for (int s : ranked) {
            ASSERT_TRUE(attempted.count(s)) << "batch " << batch << ": score " << s << " was never played";
            if (!acknowledged.count(s)) candidates.push_back(s);
        }
        std::sort(candidates.begin(), candidates.end(), std::greater<>());
        candidates.resize(std::min<std::size_t>(candidates.size(), 10));
        ASSERT_EQ(ranked, candidates) << "batch " << batch << ": an acknowledged game is missing";
        const SectionIndex index = indexOf(file, RecordsSection::ZogletsNovice);
        for (int rank = 1; rank <= index.count; ++rank) {
            const int slot = index.slotAtRank(rank);
            EXPECT_EQ(index.nameOfSlot(slot), "Station " + std::to_string(index.scoreOfSlot(slot)));
            EXPECT_EQ(GlobGameRecord::fromBytes(recordOf(file, 1 + slot)).shot[0].text(),
                      "Y=" + std::to_string(index.scoreOfSlot(slot)));
        }
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    std::cout << kills << " stations killed in " << seconds << " s; " << rolledBack << " changes put back, "
              << tornJournals << " torn journals dropped, " << acknowledged.size() << " games acknowledged\n";
    EXPECT_EQ(kills, kBatches * kStations);
    // The kills did land in the middle of admissions.
    EXPECT_GT(rolledBack + tornJournals, 0);
}

}  // namespace
}  // namespace quorvane
