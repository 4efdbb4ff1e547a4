/*
 * Tests Scrambler, which turns text into a length-prefixed byte sequence drawn with a Random
 * source, and the tamper code that Zoglets game records store with it. EngineRandom gives seeded,
 * repeatable randomness, and storedField lays scrambled output into a fixed-size field the way a
 * record holds it. The tamper tests show that a stored code passes and survives a byte round trip,
 * that any change to shots, globs or the code fails it, and that fields outside the code do not
 * matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/testing/SequenceRandom.h"
#include "records/GlobGameRecord.h"
#include "records/Scrambler.h"
#include "records/TamperCode.h"

namespace quorvane {
namespace {

// Adapts mt19937 to Random with values in [0, 1); the same seed gives the same sequence, so a
// failing case repeats exactly.
class EngineRandom : public Random {
public:
    explicit EngineRandom(unsigned seed) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_;
};

// What a stored field holds: A[1..n] from its first byte on, the rest zero.
std::vector<std::uint8_t> storedField(const std::vector<std::uint8_t>& scrambled, std::size_t size) {
    // scrambled[0] counts the bytes that follow it. The field receives those bytes and zero
    // padding, so a length byte of 61 fills the first 61 bytes of a 100-byte field; size must be
    // at least that count.
    std::vector<std::uint8_t> field(size, 0);
    std::copy(scrambled.begin() + 1, scrambled.end(), field.begin());
    return field;
}

TEST(ScramblerTest, EveryTextUpToTwentyFiveCharactersComesBackFromAHundredByteField) {
    // The alphabet includes the byte 0xFF and a space. With lengths seed % 26, the lengths 0 to 25
    // each come up many times over the 300 seeds.
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789>\xFF ";
    std::mt19937 pick(7);
    for (unsigned seed = 0; seed < 300; ++seed) {
        EngineRandom random(seed);
        std::string text;
        for (std::size_t i = 0, n = seed % 26; i < n; ++i)
            text += alphabet[pick() % alphabet.size()];
        auto scrambled = Scrambler::scramble(text, random);
        // The length byte must match the output and the output must fit the 100-byte field.
        ASSERT_EQ(scrambled[0], scrambled.size() - 1);
        ASSERT_LE(scrambled.size() - 1, 100u);
        EXPECT_EQ(Scrambler::unscramble(storedField(scrambled, 100)), text);
    }
}

TEST(ScramblerTest, TheWorstCaseStillFits) {
    SequenceRandom highest({0.999999});  // the largest shift, filler counts and filler bytes
    auto scrambled = Scrambler::scramble(std::string(25, 'Z'), highest);
    // Even at the largest random values, 25 characters scramble to 61 bytes after the length byte,
    // well within 100.
    EXPECT_EQ(scrambled.size() - 1, 3u + 4u + 50u + 4u);
    EXPECT_EQ(Scrambler::unscramble(storedField(scrambled, 100)), std::string(25, 'Z'));
}

TEST(ScramblerTest, TheSameTextScramblesDifferentlyEachTime) {
    EngineRandom random(1);
    // Both scrambles draw from the same stream, so they differ, yet both unscramble to "MASTER".
    // The reversed text is also checked to be absent.
    auto a = Scrambler::scramble("MASTER", random);
    auto b = Scrambler::scramble("MASTER", random);
    EXPECT_NE(a, b);
    EXPECT_EQ(Scrambler::unscramble(storedField(a, 100)), Scrambler::unscramble(storedField(b, 100)));
    // The text itself does not appear in the scrambled bytes.
    EXPECT_EQ(std::search(a.begin(), a.end(), std::string("RETSAM").begin(), std::string("RETSAM").end()),
              a.end());
}

TEST(ScramblerTest, ZeroOrForeignFieldsReadAsEmpty) {
    // All-zero, all-0xFF and empty fields each read as the empty string instead of failing.
    EXPECT_EQ(Scrambler::unscramble(std::vector<std::uint8_t>(100, 0)), "");
    EXPECT_EQ(Scrambler::unscramble(std::vector<std::uint8_t>(36, 0xFF)), "");
    EXPECT_EQ(Scrambler::unscramble(std::vector<std::uint8_t>{}), "");
    // A length that would run past the end of the field.
    std::vector<std::uint8_t> tooLong(36, 0);
    tooLong[0] = Scrambler::kOffset + 20;
    tooLong[1] = Scrambler::kOffset + 5;
    tooLong[2] = Scrambler::kOffset + 1;
    EXPECT_EQ(Scrambler::unscramble(tooLong), "");
}

class TamperCodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Eighteen glob positions are set, kept within 0 to 20 and 0 to 16 by the modulo; index 17
        // is the absorber changed in one case below.
        for (int g = 0; g < 18; ++g) {
            game_.globX[g] = static_cast<std::int16_t>((g * 5) % 21);
            game_.globY[g] = static_cast<std::int16_t>((g * 3) % 17);
        }
        for (auto& shot : game_.shot)
            shot.setBlank();
        game_.shot[0].set("Y=X^2-3");
        game_.shot[1].set("X^2+Y^2=16");
        game_.shotCount = 2;
        // The code is stored once with a seeded source, so every test starts from a game that
        // passes.
        storeTamperCode(game_, random_);
    }

    EngineRandom random_{99};
    GlobGameRecord game_;
};

TEST_F(TamperCodeTest, AStoredCodePassesAndSurvivesTheBytesOfTheRecord) {
    EXPECT_TRUE(passesTamperTest(game_));
    // The code must still pass after the record goes through toBytes and fromBytes.
    EXPECT_TRUE(passesTamperTest(GlobGameRecord::fromBytes(game_.toBytes())));
}

TEST_F(TamperCodeTest, ChangingAShotOrAGlobFailsTheTest) {
    struct Case {
        const char* what;
        std::function<void(GlobGameRecord&)> change;
    };
    // Each case changes one thing, including a trailing blank of the last shot, a swap of two
    // globs and a column swapped with a row. The ASSERT_NE below makes sure the change really
    // altered the record, so a failed tamper test cannot come from a no-op.
    const std::vector<Case> cases = {
        {"one character of a shot", [](GlobGameRecord& g) { g.shot[1].bytes()[3] = '3'; }},
        {"a trailing blank of a shot", [](GlobGameRecord& g) { g.shot[12].bytes()[55] = '.'; }},
        {"a glob's column", [](GlobGameRecord& g) { g.globX[4] += 1; }},
        {"an absorber's row", [](GlobGameRecord& g) { g.globY[17] -= 1; }},
        {"two globs swapped",
         [](GlobGameRecord& g) {
             std::swap(g.globX[1], g.globX[2]);
             std::swap(g.globY[1], g.globY[2]);
         }},
        {"a glob's column and row swapped", [](GlobGameRecord& g) { std::swap(g.globX[3], g.globY[3]); }},
        {"the code itself", [](GlobGameRecord& g) { g.checksumText.fill(0); }},
    };
    for (const auto& c : cases) {
        GlobGameRecord changed = game_;
        c.change(changed);
        ASSERT_NE(changed, game_) << c.what;
        EXPECT_FALSE(passesTamperTest(changed)) << c.what;
    }
}

TEST_F(TamperCodeTest, FieldsOutsideTheCodeMayChange) {
    // The pending equation, game id, added flag, shot count and save info all lie outside the
    // code, so changing them still passes.
    GlobGameRecord changed = game_;
    changed.pendingEquation.set("Y=5");
    changed.gameId = 1234;
    changed.addedFlag = 1;
    changed.shotCount = 5;
    changed.saveInfo = {3, 1, 3, 5};
    EXPECT_TRUE(passesTamperTest(changed));
}

TEST_F(TamperCodeTest, CodeIsTheScrambledCheckValueWithoutItsLengthByte) {
    // checksumText unscrambles to checkValue printed in decimal. It is stored without its length
    // byte, so its first byte is scrambled data and nonzero.
    EXPECT_EQ(Scrambler::unscramble(game_.checksumText), std::to_string(checkValue(game_)));
    EXPECT_NE(game_.checksumText[0], 0);
}

}  // namespace
}  // namespace quorvane
