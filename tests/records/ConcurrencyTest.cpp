/*
 * Forks eight processes that each admit twenty saved games into one shared Records file at the
 * same moment, then checks that the file verifies and that its ZogletsNovice section holds exactly
 * the ten highest scores. The parent creates the file and writes one saved game per score before
 * forking. Each child blocks on a pipe until the parent closes its write end, so all stations
 * begin together. A child's exit status is its count of unexpected admission results, and the
 * parent requires every child to exit with zero before it inspects the file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "RecordsFileValidity.h"
#include "RecordsTestSupport.h"
#include "SavedGameFiles.h"
#include "StationSupport.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SystemRandom.h"
#include "platform/testing/FakeClock.h"
#include "records/PasswordHasher.h"
#include "records/cli/RecordsCommand.h"

namespace quorvane {
namespace {

using namespace testing_support;

// One station: admits its games one after another; the exit status counts the admissions that neither
// succeeded nor were refused.
int station(int number, const std::string& path, const std::vector<int>& scores,
            const std::string& gamesDir) {
    PosixFileSystem files;
    QuickClock clock;
    SystemRandom random;
    PatientDialogs dialogs;
    NoBusyPointer busy;
    PasswordHasher hasher;
    // Each station builds its own environment inside its own process, so the stations share only
    // the Records file and the saved games on disk.
    RecordsCommandEnvironment env{files, clock, random, dialogs, busy, hasher};
    int failures = 0;
    for (int score : scores) {
        std::ostringstream out, err;
        std::istringstream in;
        int status =
            runRecordsCommand({"admit", path, "--section", "zn", "--score", std::to_string(score), "--name",
                               "Station " + std::to_string(number) + " " + std::to_string(score), "--game",
                               gamesDir + "/" + std::to_string(score) + ".zom"},
                              out, err, in, env);
        // Refusal is an expected answer when many stations compete for ten places, so only
        // statuses other than success or refusal count as failures.
        if (status != kExitOk && status != kExitGameRefused) {
            std::cerr << "station " << number << " score " << score << ": " << out.str() << err.str();
            ++failures;
        }
    }
    // The count becomes the child's exit status through _exit, so it must stay below 256; with
    // twenty games per station it is at most 20.
    return failures;
}

TEST(ConcurrencyTest, EightStationsAdmittingAtOnceKeepTheTenBestGames) {
    constexpr int kStations = 8;
    constexpr int kGamesEach = 20;
    TempDir dir;
    const std::string path = dir.file("Shared Records.zog");
    {
        std::ostringstream out, err;
        std::istringstream in;
        ASSERT_EQ(runRecordsCommand({"create", path}, out, err, in), 0) << err.str();
    }

    // 160 distinct scores (8 stations times 20 games) are drawn from 1..3000 by a fixed-seed
    // shuffle, so every run plays the same games and no two scores tie.
    std::vector<int> all(3000);
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), std::mt19937(8));
    all.resize(kStations * kGamesEach);
    for (int score : all)
        writeSavedGame(dir.file(std::to_string(score) + ".zom"), savedGame(score));

    // The pipe acts as a barrier: a child's read returns only when every write end is closed, and
    // the parent closes its own at the "go" step.
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int s = 0; s < kStations; ++s) {
        std::vector<int> mine(all.begin() + s * kGamesEach, all.begin() + (s + 1) * kGamesEach);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must drop its inherited write end; otherwise its own copy would keep the
            // pipe open and its read would never return.
            close(start[1]);
            char c;
            (void)!read(start[0], &c, 1);  // all stations start together
            // _exit ends the child without running the test framework's exit handlers and
            // destructors, which it inherited from the parent through fork.
            _exit(station(s, path, mine, dir.path()));
        }
        children.push_back(child);
    }
    close(start[0]);
    close(start[1]);  // go
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a station failed to admit its games";
    }

    {
        std::ostringstream out, err;
        std::istringstream in;
        EXPECT_EQ(runRecordsCommand({"verify", path}, out, err, in), 0) << out.str() << err.str();
    }
    EXPECT_TRUE(fileProblems(path).empty());

    // The expected ranking is the ten largest of the 160 scores in descending order, so
    // best.back() is the lowest score that should remain.
    std::vector<int> best = all;
    std::sort(best.begin(), best.end(), std::greater<>());
    best.resize(10);
    const std::vector<std::uint8_t> file = readAll(path);
    SectionIndex index = indexOf(file, RecordsSection::ZogletsNovice);
    ASSERT_EQ(index.count, 10);
    EXPECT_EQ(index.minScore, best.back());
    for (int rank = 1; rank <= 10; ++rank) {
        int slot = index.slotAtRank(rank);
        int score = index.scoreOfSlot(slot);
        EXPECT_EQ(score, best[static_cast<std::size_t>(rank - 1)]) << "rank " << rank;
        // The name ends with the score and the game's first shot reads "Y=score", which ties each
        // index entry to the game written by the same admission.
        EXPECT_TRUE(index.nameOfSlot(slot).ends_with(" " + std::to_string(score))) << index.nameOfSlot(slot);
        GlobGameRecord game = GlobGameRecord::fromBytes(recordOf(file, 1 + slot));
        EXPECT_EQ(game.shot[0].text(), "Y=" + std::to_string(score)) << "rank " << rank;
        EXPECT_EQ(game.gameId, index.gameIdOfSlot(slot));
    }
}

}  // namespace
}  // namespace quorvane
