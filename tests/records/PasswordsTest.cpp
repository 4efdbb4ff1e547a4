/*
 * Checks who gets regular or master access for each pair of stored password fields and typed text,
 * what a stored field holds after hashing, that altered or unknown fields match nothing, and which
 * texts and keys the password box accepts. The access tests share one hasher and one map of
 * prepared fields, built once in SetUpTestSuite and freed in TearDownTestSuite, so each row looks
 * its fields up by name instead of hashing again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "records/PasswordField.h"
#include "records/PasswordHasher.h"
#include "records/PasswordRules.h"

namespace quorvane {
namespace {

// Hashing is slow on purpose; each password is hashed once for the whole suite.
class PasswordAccessTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test. The keys "<zero>" and "<blank>" name an all-zero
    // field and the blank-password field; they are never used as passwords.
    static void SetUpTestSuite() {
        hasher_ = new PasswordHasher();
        fields_ = new std::map<std::string, PasswordField>();
        (*fields_)["<zero>"] = PasswordField{};
        (*fields_)["<blank>"] = blankPasswordField();
        for (const char* p : {"ABC", "MASTER1"}) {
            PasswordField f;
            // ASSERT_TRUE in a static void function only returns from it. A failed hash leaves
            // that name out of the map, so later at() lookups for it fail the tests that use it.
            ASSERT_TRUE(hasher_->hash(p, f));
            (*fields_)[p] = f;
        }
    }
    static void TearDownTestSuite() {
        delete hasher_;
        delete fields_;
    }
    // Raw pointers created and deleted by the suite hooks, so the hasher and the fields live
    // exactly as long as the suite.
    static PasswordHasher* hasher_;
    static std::map<std::string, PasswordField>* fields_;
};
PasswordHasher* PasswordAccessTest::hasher_ = nullptr;
std::map<std::string, PasswordField>* PasswordAccessTest::fields_ = nullptr;

TEST_F(PasswordAccessTest, AccessTable) {
    struct Row {
        const char* regular;
        const char* master;
        const char* entered;
        bool regularAccess;
        bool masterAccess;
    };
    const Row rows[] = {
        // Both blank: everyone is let in, and may set the master password.
        {"<zero>", "<blank>", "", true, true},
        {"<blank>", "<zero>", "ANY", true, true},
        // Only the regular password set.
        {"ABC", "<blank>", "ABC", true, true},
        {"ABC", "<blank>", "abc", true, true},  // typed in lower case
        {"ABC", "<blank>", "AbC", true, true},
        {"ABC", "<blank>", "ABCD", false, false},
        {"ABC", "<blank>", "", false, false},
        {"ABC", "<blank>", ">", false, false},  // the blank marker never matches
        // Both set.
        {"ABC", "MASTER1", "ABC", true, false},
        {"ABC", "MASTER1", "master1", true, true},  // the master password opens everything
        {"ABC", "MASTER1", "XYZ", false, false},
        // Only the master password set.
        {"<blank>", "MASTER1", "XYZ", true, false},
        {"<blank>", "MASTER1", "MASTER1", true, true},
    };
    // Each row is checked twice against the same stored pair, once for regular and once for master
    // access. SCOPED_TRACE puts the row's names into any failure message.
    for (const Row& row : rows) {
        // at() rather than [] so that a row naming a field not built in SetUpTestSuite fails
        // instead of silently using a zero field.
        StoredPasswords stored{fields_->at(row.regular), fields_->at(row.master)};
        SCOPED_TRACE(std::string("R=") + row.regular + " M=" + row.master + " E=" + row.entered);
        EXPECT_EQ(checkAccess(AccessCheck::Regular, row.entered, stored, *hasher_), row.regularAccess);
        EXPECT_EQ(checkAccess(AccessCheck::Master, row.entered, stored, *hasher_), row.masterAccess);
    }
}

// The field starts with the version byte and the Argon2id kind byte, does not contain the
// password's text anywhere, and is zero from byte 58 to its end.
TEST_F(PasswordAccessTest, FieldHoldsAVersionedSaltedHashAndNeverThePassword) {
    const PasswordField& field = fields_->at("MASTER1");
    EXPECT_EQ(field[0], password_field::kVersion);
    EXPECT_EQ(field[1], password_field::kKindArgon2id);
    EXPECT_FALSE(isBlankPassword(field));
    const std::string text = "MASTER1";
    EXPECT_EQ(std::search(field.begin(), field.end(), text.begin(), text.end()), field.end());
    EXPECT_TRUE(std::all_of(field.begin() + 58, field.end(), [](std::uint8_t b) { return b == 0; }));

    // Hashing the same password again must give a different field, and that new field must still
    // verify.
    PasswordField again;
    ASSERT_TRUE(hasher_->hash("MASTER1", again));
    EXPECT_NE(again, field) << "each hash has its own salt";
    EXPECT_TRUE(hasher_->verify(again, "MASTER1"));
}

// Each case changes one byte of a valid field. Verify must then refuse even the right password.
TEST_F(PasswordAccessTest, ForgedOrForeignFieldsMatchNothing) {
    PasswordField greedy = fields_->at("ABC");
    greedy[9] = 0x7F;  // asks for far more memory than any field this program writes
    EXPECT_FALSE(hasher_->verify(greedy, "ABC"));
    PasswordField futureVersion = fields_->at("ABC");
    futureVersion[0] = 2;
    EXPECT_FALSE(hasher_->verify(futureVersion, "ABC"));
    EXPECT_FALSE(isBlankPassword(futureVersion));  // unknown is not blank: nobody gets in by it
    PasswordField wrongHash = fields_->at("ABC");
    // Flipping a single bit at byte 40 is enough to refuse.
    wrongHash[40] ^= 1;
    EXPECT_FALSE(hasher_->verify(wrongHash, "ABC"));
}

// Accepted passwords are 1 to 25 characters, each an ASCII letter or digit in either case. "" and
// 26 characters fail on length; the space, '-', '>' and the two-byte UTF-8 É fail on their
// characters. Normalising only upper-cases letters and leaves digits alone.
TEST(PasswordRulesTest, PasswordsAreOneToTwentyFiveLettersOrDigits) {
    EXPECT_TRUE(isAcceptablePassword("A"));
    EXPECT_TRUE(isAcceptablePassword("abc123"));
    EXPECT_TRUE(isAcceptablePassword(std::string(25, '9')));
    EXPECT_FALSE(isAcceptablePassword(""));
    EXPECT_FALSE(isAcceptablePassword(std::string(26, 'A')));
    EXPECT_FALSE(isAcceptablePassword("AB C"));
    EXPECT_FALSE(isAcceptablePassword("AB-C"));
    EXPECT_FALSE(isAcceptablePassword(">"));
    EXPECT_FALSE(isAcceptablePassword("\xC3\x89"));  // É
    EXPECT_EQ(normaliseTypedPassword("abc12Z"), "ABC12Z");
}

// Letters come back upper-cased and accepted, digits are accepted, and so are the key codes 8 and
// 127. The loop lists keys that must be refused, including 13 and 0xE9.
TEST(PasswordRulesTest, PasswordBoxKeys) {
    EXPECT_EQ(filterPasswordKey('a').key, 'A');
    EXPECT_TRUE(filterPasswordKey('a').accepted);
    EXPECT_TRUE(filterPasswordKey('Q').accepted);
    EXPECT_TRUE(filterPasswordKey('7').accepted);
    EXPECT_TRUE(filterPasswordKey(8).accepted);
    EXPECT_TRUE(filterPasswordKey(127).accepted);
    for (int key : {int{' '}, int{'-'}, int{'>'}, 13, 0xE9})
        EXPECT_FALSE(filterPasswordKey(key).accepted) << key;
}

}  // namespace
}  // namespace quorvane
