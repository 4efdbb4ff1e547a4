// The way into Teacher Options and the password screens, driven through their models as a teacher
// drives the screens: the access table, typing, the new file's first password, the Caution box.
#include <cstring>

#include "TeacherTestSupport.h"
#include "teacher/CheckDiskPassModel.h"
#include "teacher/ChoosePasswdModel.h"
#include "teacher/FriendorFoeModel.h"
#include "teacher/IntroMakePasswdModel.h"
#include "teacher/PasswdsModel.h"
#include "teacher/PasswordTexts.h"
#include "teacher/SecretText.h"

namespace quorvane {
namespace {

using namespace teacher_testing;
namespace texts = password_texts;
using Option = PasswdsModel::Option;

// Walks the teacher's way in and the password screens through their models. CheckDiskPassModel is
// the gateway, FriendorFoeModel takes a typed password, PasswdsModel offers the password options,
// and ChoosePasswdModel sets a password; each test checks the screen that every step returns. Each
// helper builds a fresh model on the shared context, so what carries from step to step is the
// records file and records.teacherVisit. There, enteredMatches and homeMatches hold the stored
// password fields that were matched, and pendingMasterAction marks a master-password action that
// is waiting on FriendorFoeMaster. A last test checks that SecretText wipes its characters in
// place.
class PasswordPathTest : public TeacherFixture {
protected:
    // Runs the gateway check afresh and returns only where it sends the teacher.
    TeacherScreen gateway() { return CheckDiskPassModel(context).run().next; }

    // FriendorFoe with the text typed and OK.
    TeacherScreen friendOrFoe(const std::string& typed) {
        // The Entry kind is the password box on the way in, as opposed to the Master kind, which
        // asks for the master password.
        FriendorFoeModel model(context, FriendorFoeModel::Kind::Entry);
        typeText(model, typed);
        return model.ok().next;
    }

    // Passwds with an option chosen and OK.
    TeacherStep passwdsOk(Option option) {
        PasswdsModel model(context);
        // Opening must stay on Passwds before an option can be chosen.
        EXPECT_EQ(model.open().next, TeacherScreen::Stay);
        model.choose(option);
        return model.ok();
    }

    // ChoosePasswd or ChooseMaster with the same text typed twice.
    TeacherStep choose(PasswordKind which, const std::string& first, const std::string& second) {
        // firstOk must come before the second text is typed, because it moves the model to the
        // stage that takes the repeat.
        ChoosePasswdModel model(context, which);
        typeText(model, first);
        model.firstOk();
        typeText(model, second);
        return model.secondOk();
    }
};

TEST_F(PasswordPathTest, AccessTableThroughTheScreens) {
    struct Row {
        // This is the stored password, and an empty string means blank.
        const char* regular;
        const char* master;
        const char* typed;           // at FriendorFoe, when the gateway goes there
        TeacherScreen gateway;       // where the gateway sends the teacher
        TeacherScreen afterTyping;   // FriendorFoe's OK: OTMainMenu, or Stay with the message
        TeacherScreen changeMaster;  // Passwds, "Change the master password": master, else regular access
    };
    // Lower-case typing matches because the key filter turns letters to upper case. A null typed
    // entry goes with rows whose gateway leads to IntroMakePasswd, where nothing is typed.
    const Row rows[] = {
        {"", "", nullptr, TeacherScreen::IntroMakePasswd, TeacherScreen::MainMenu,
         TeacherScreen::ChooseMaster},
        {"", "MASTER1", nullptr, TeacherScreen::IntroMakePasswd, TeacherScreen::MainMenu,
         TeacherScreen::FriendorFoeMaster},
        {"ABC", "", "abc", TeacherScreen::FriendorFoe, TeacherScreen::MainMenu, TeacherScreen::ChooseMaster},
        {"ABC", "MASTER1", "ABC", TeacherScreen::FriendorFoe, TeacherScreen::MainMenu,
         TeacherScreen::FriendorFoeMaster},
        // The master password is accepted wherever the regular one is.
        {"ABC", "MASTER1", "master1", TeacherScreen::FriendorFoe, TeacherScreen::MainMenu,
         TeacherScreen::ChooseMaster},
        {"ABC", "ABC", "abc", TeacherScreen::FriendorFoe, TeacherScreen::MainMenu,
         TeacherScreen::ChooseMaster},
        {"ABC", "MASTER1", "ABCD", TeacherScreen::FriendorFoe, TeacherScreen::Stay, TeacherScreen::Stay},
        {"ABC", "MASTER1", "MASTER", TeacherScreen::FriendorFoe, TeacherScreen::Stay, TeacherScreen::Stay},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.regular) + "/" + row.master + "/" + (row.typed ? row.typed : "-"));
        setPassword(path, PasswordKind::Regular, row.regular);
        setPassword(path, PasswordKind::Master, row.master);
        // newVisit clears the previous row's matches before the gateway runs.
        newVisit();
        ASSERT_EQ(gateway(), row.gateway);
        if (row.typed != nullptr) {
            ASSERT_EQ(friendOrFoe(row.typed), row.afterTyping);
            // A rejected password records no match, and the Passwds checks are skipped for that
            // row.
            if (row.afterTyping == TeacherScreen::Stay) {
                EXPECT_TRUE(records.teacherVisit.enteredMatches.empty());
                continue;
            }
        }
        EXPECT_EQ(passwdsOk(Option::SetPassword).next, TeacherScreen::ChoosePasswd);
        // pendingMasterAction is 1 exactly when changing the master password first needs the
        // master password typed.
        EXPECT_EQ(passwdsOk(Option::SetMaster).next, row.changeMaster);
        EXPECT_EQ(records.teacherVisit.pendingMasterAction,
                  row.changeMaster == TeacherScreen::FriendorFoeMaster ? 1 : 0);
    }
}

TEST_F(PasswordPathTest, AWrongPasswordShowsTheMessageAndEmptiesTheBoxUntilTheNextKey) {
    setPassword(path, PasswordKind::Regular, "ABC");
    FriendorFoeModel model(context, FriendorFoeModel::Kind::Entry);
    EXPECT_FALSE(model.okEnabled());
    typeText(model, "abx");
    // Each accepted character shows as an X.
    EXPECT_EQ(model.maskedText(), "XXX");
    EXPECT_TRUE(model.okEnabled());
    EXPECT_EQ(model.ok().next, TeacherScreen::Stay);
    EXPECT_TRUE(model.wrongPasswordShown());
    EXPECT_EQ(model.wrongPasswordText(), texts::kWrongPassword);
    // The wrong password empties the box, which disables OK again.
    EXPECT_EQ(model.maskedText(), "");
    EXPECT_FALSE(model.okEnabled());
    model.key('a');
    EXPECT_FALSE(model.wrongPasswordShown());
    // The a typed above and this bc make ABC once the letters are upper-cased.
    typeText(model, "bc");
    EXPECT_EQ(model.ok().next, TeacherScreen::MainMenu);
    // Nothing of the password itself is kept: only the stored field it matched.
    EXPECT_EQ(records.teacherVisit.enteredMatches, std::vector<PasswordField>{passwordsOf(path).regular});
    EXPECT_EQ(records.teacherVisit.homeMatches, records.teacherVisit.enteredMatches);
}

TEST_F(PasswordPathTest, KeyFilterTurnsLettersToUpperCaseAndBeepsAtAnythingElse) {
    FriendorFoeModel model(context, FriendorFoeModel::Kind::Entry);
    // Percent, space, hyphen, code 200 and carriage return (13) are each refused with one beep, so
    // five tones sound.
    for (int key : {int{'%'}, int{' '}, int{'-'}, 200, 13})
        model.key(key);
    EXPECT_EQ(model.maskedText(), "");
    ASSERT_EQ(tones.tones().size(), 5u);
    EXPECT_EQ(tones.tones()[0], (RecordingToneGenerator::Tone{261, 160}));
    typeText(model, "a1Z");
    EXPECT_EQ(model.maskedText(), "XXX");
    // Codes 8 and 127 each remove one character, taking three down to one.
    model.key(8);
    model.key(127);
    EXPECT_EQ(model.maskedText(), "X");
    // The box holds at most 25 characters: after the one already there, 24 of the 40 fit. The
    // refused ones make no tone, since the count stays at five.
    typeText(model, std::string(40, 'q'));
    EXPECT_EQ(model.maskedText(), std::string(25, 'X'));
    EXPECT_EQ(tones.tones().size(), 5u);
}

TEST_F(PasswordPathTest, NewFileLeadsThroughIntroMakePasswdAndItsPasswordTypedInLowerCaseMatches) {
    ASSERT_EQ(gateway(), TeacherScreen::IntroMakePasswd);
    // continueOn is static and needs no model.
    ASSERT_EQ(IntroMakePasswdModel::continueOn().next, TeacherScreen::ChoosePasswd);

    ChoosePasswdModel model(context, PasswordKind::Regular);
    // The first password of a new file is chosen without a window button. The master password's
    // screen, in the next test, has one.
    EXPECT_FALSE(model.hasWindowButton());
    EXPECT_EQ(model.firstPrompt(), texts::kChooseFirstPrompt);
    EXPECT_FALSE(model.firstOkEnabled());
    typeText(model, "secret9");
    EXPECT_EQ(model.firstMasked(), "XXXXXXX");
    model.firstOk();
    EXPECT_EQ(model.stage(), ChoosePasswdModel::Stage::Second);
    EXPECT_FALSE(model.firstBoxEnabled());
    EXPECT_TRUE(model.secondPartVisible());
    EXPECT_FALSE(model.secondOkEnabled());
    // Upper-case SECRET9 matches the lower-case first entry, since both are upper-cased.
    typeText(model, "SECRET9");
    EXPECT_EQ(model.secondOk().next, TeacherScreen::Stay);
    EXPECT_EQ(model.stage(), ChoosePasswdModel::Stage::Done);
    EXPECT_TRUE(model.successShown());
    EXPECT_EQ(model.successText(), texts::kChooseSuccess);
    EXPECT_FALSE(model.cancelVisible());
    EXPECT_EQ(model.continueOn().next, TeacherScreen::MainMenu);

    // Stored in upper case, as a hash; the home password is the new one (the games' Records file).
    const StoredPasswords stored = passwordsOf(path);
    // Only the upper-case text verifies against the stored hash.
    EXPECT_TRUE(quickHasher().verify(stored.regular, "SECRET9"));
    EXPECT_FALSE(quickHasher().verify(stored.regular, "secret9"));
    EXPECT_EQ(records.teacherVisit.enteredMatches, std::vector<PasswordField>{stored.regular});
    EXPECT_EQ(records.teacherVisit.homeMatches, records.teacherVisit.enteredMatches);

    newVisit();
    // With a password now stored, a new visit goes to FriendorFoe, and lower-case typing is
    // accepted.
    ASSERT_EQ(gateway(), TeacherScreen::FriendorFoe);
    EXPECT_EQ(friendOrFoe("secret9"), TeacherScreen::MainMenu);
}

TEST_F(PasswordPathTest, TwoDifferentPasswordsShowTheMismatchAndStartOverEmptiesBothBoxes) {
    ChoosePasswdModel model(context, PasswordKind::Master);
    EXPECT_TRUE(model.hasWindowButton());
    typeText(model, "ONE1");
    model.firstOk();
    typeText(model, "ONE2");
    // Different texts leave the screen open with the mismatch shown, and the master password is
    // still blank.
    EXPECT_EQ(model.secondOk().next, TeacherScreen::Stay);
    EXPECT_TRUE(model.mismatchShown());
    EXPECT_EQ(model.mismatchText(), texts::kMasterMismatch);
    EXPECT_TRUE(model.startOverVisible());
    EXPECT_FALSE(model.secondOkVisible());
    EXPECT_FALSE(model.secondBoxEnabled());
    EXPECT_TRUE(isBlankPassword(passwordsOf(path).master));
    // startOver returns to the first stage with both boxes empty and the second part hidden.
    model.startOver();
    EXPECT_EQ(model.stage(), ChoosePasswdModel::Stage::First);
    EXPECT_EQ(model.firstMasked(), "");
    EXPECT_EQ(model.secondMasked(), "");
    EXPECT_FALSE(model.secondPartVisible());
    EXPECT_FALSE(model.mismatchShown());
    typeText(model, "ONE2");
    model.firstOk();
    typeText(model, "ONE2");
    EXPECT_EQ(model.secondOk().next, TeacherScreen::Stay);
    EXPECT_TRUE(quickHasher().verify(passwordsOf(path).master, "ONE2"));
}

TEST_F(PasswordPathTest, ReadOnlyFileWithoutPasswordGoesStraightToTheMainScreen) {
    chmod(path.c_str(), 0444);
    // chmod cannot stop a user who may write any file, so the test is skipped when the file still
    // reads as writable.
    if (!files.isReadOnly(path)) GTEST_SKIP() << "running as a user who can write any file";
    EXPECT_EQ(gateway(), TeacherScreen::MainMenu);
    EXPECT_TRUE(records.teacherFile.readOnly);
    EXPECT_EQ(messages(), std::vector<std::string>{"File " + path +
                                                   " is marked \"Read Only\".  You will not be able to make "
                                                   "changes to it."});
}

TEST_F(PasswordPathTest, MissingFileReturnsToTheWelcomeScreen) {
    records.teacherFile.path = dir.file("gone.zog");
    // A file that does not exist sends the teacher back to Welcome, with a not-found message.
    EXPECT_EQ(gateway(), TeacherScreen::Welcome);
    EXPECT_EQ(messages(), std::vector<std::string>{"File " + dir.file("gone.zog") + " was not found."});
}

TEST_F(PasswordPathTest, BlankingTheMasterPasswordWhileThePasswordIsSetShowsTheCautionBoxThenTheNotice) {
    setPassword(path, PasswordKind::Regular, "ABC");
    setPassword(path, PasswordKind::Master, "MASTER1");
    // Entering with the master password gives master access, so blanking it needs no further
    // typing.
    ASSERT_EQ(friendOrFoe("MASTER1"), TeacherScreen::MainMenu);

    PasswdsModel model(context);
    ASSERT_EQ(model.open().next, TeacherScreen::Stay);
    EXPECT_EQ(model.caption(Option::SetMaster), texts::kChangeMaster);
    EXPECT_TRUE(model.enabled(Option::MakeMasterBlank));
    EXPECT_FALSE(model.okEnabled());
    // Choosing the option shows the Caution box at once. OK then blanks the master password and
    // shows the notice.
    model.choose(Option::MakeMasterBlank);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, texts::kCautionTitle);
    EXPECT_EQ(dialogs.shown()[0].text, texts::kCautionText);
    EXPECT_FALSE(model.masterNoticeShown());
    EXPECT_EQ(model.ok().next, TeacherScreen::Stay);
    EXPECT_TRUE(model.masterNoticeShown());
    EXPECT_TRUE(isBlankPassword(passwordsOf(path).master));
    // The options follow the file again: the master password is blank, no option chosen.
    EXPECT_EQ(model.caption(Option::SetMaster), texts::kSetMasterBlank);
    EXPECT_FALSE(model.enabled(Option::MakeMasterBlank));
    EXPECT_EQ(model.chosen(), Option::None);
    // Choosing another option hides the notice, and no further box appears.
    model.choose(Option::SetPassword);
    EXPECT_FALSE(model.masterNoticeShown());
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(PasswordPathTest, ATeacherWithTheRegularPasswordTypesTheMasterPasswordBeforeBlankingIt) {
    setPassword(path, PasswordKind::Regular, "ABC");
    setPassword(path, PasswordKind::Master, "MASTER1");
    ASSERT_EQ(friendOrFoe("ABC"), TeacherScreen::MainMenu);
    // With only the regular password matched, blanking the master password sends the teacher to
    // type it, and pendingMasterAction is 2.
    EXPECT_EQ(passwdsOk(Option::MakeMasterBlank).next, TeacherScreen::FriendorFoeMaster);
    EXPECT_EQ(records.teacherVisit.pendingMasterAction, 2);
    EXPECT_EQ(dialogs.shown().at(0).title, texts::kCautionTitle);

    FriendorFoeModel master(context, FriendorFoeModel::Kind::Master);
    EXPECT_EQ(master.instruction(), texts::kMustTypeMaster);
    typeText(master, "ABC");  // the regular password is not the master password
    EXPECT_EQ(master.ok().next, TeacherScreen::Stay);
    EXPECT_EQ(master.wrongPasswordText(), texts::kWrongMaster);
    EXPECT_TRUE(master.wrongPasswordShown());
    typeText(master, "master1");
    // The second field of the step, true, matches the PasswdsModel built below with true, which
    // opens with the master notice shown.
    EXPECT_EQ(master.ok(), (TeacherStep{TeacherScreen::Passwds, true}));
    EXPECT_TRUE(isBlankPassword(passwordsOf(path).master));

    PasswdsModel after(context, true);
    ASSERT_EQ(after.open().next, TeacherScreen::Stay);
    EXPECT_TRUE(after.masterNoticeShown());
}

TEST_F(PasswordPathTest, MakingThePasswordBlankShowsItsNoticeAndTheNextVisitChoosesAPasswordAgain) {
    setPassword(path, PasswordKind::Regular, "ABC");
    ASSERT_EQ(friendOrFoe("ABC"), TeacherScreen::MainMenu);
    PasswdsModel model(context);
    ASSERT_EQ(model.open().next, TeacherScreen::Stay);
    model.choose(Option::MakePasswordBlank);
    EXPECT_TRUE(dialogs.shown().empty()) << "no Caution box for the regular password";
    // Blanking the regular password shows its own notice and changes the caption of the set
    // option.
    EXPECT_EQ(model.ok().next, TeacherScreen::Stay);
    EXPECT_TRUE(model.passwordNoticeShown());
    EXPECT_EQ(model.caption(Option::SetPassword), texts::kSetPasswordBlank);
    newVisit();
    // With a blank password, the next visit goes through IntroMakePasswd again.
    EXPECT_EQ(gateway(), TeacherScreen::IntroMakePasswd);
}

TEST_F(PasswordPathTest, APasswordChangedAtAnotherStationSendsEveryChangeToTheGateway) {
    setPassword(path, PasswordKind::Regular, "ABC");
    ASSERT_EQ(friendOrFoe("ABC"), TeacherScreen::MainMenu);
    EXPECT_EQ(passwdsOk(Option::SetPassword).next, TeacherScreen::ChoosePasswd);

    // Another station sets the password afresh, even to the same text: the teacher must type it again.
    setPassword(path, PasswordKind::Regular, "ABC");
    // Both the option and the password choice now go to Gateway, and neither stores anything: the
    // password is still ABC.
    EXPECT_EQ(passwdsOk(Option::SetPassword).next, TeacherScreen::Gateway);
    EXPECT_EQ(choose(PasswordKind::Regular, "NEW1", "NEW1").next, TeacherScreen::Gateway);
    EXPECT_TRUE(quickHasher().verify(passwordsOf(path).regular, "ABC"));
    ASSERT_EQ(gateway(), TeacherScreen::FriendorFoe);
    // Typing the password again renews the match, after which the same change is accepted.
    ASSERT_EQ(friendOrFoe("ABC"), TeacherScreen::MainMenu);
    EXPECT_EQ(choose(PasswordKind::Regular, "NEW1", "NEW1").next, TeacherScreen::Stay);
}

TEST_F(PasswordPathTest, NewPasswordEqualToTheMasterPasswordGivesMasterAccessToo) {
    setPassword(path, PasswordKind::Master, "SAME1");
    ASSERT_EQ(gateway(), TeacherScreen::IntroMakePasswd);
    // A regular password equal to the master password, typed in lower case, matches the master
    // field too. Changing the master password therefore goes straight to ChooseMaster.
    ASSERT_EQ(choose(PasswordKind::Regular, "same1", "same1").next, TeacherScreen::Stay);
    EXPECT_EQ(passwdsOk(Option::SetMaster).next, TeacherScreen::ChooseMaster);
}

TEST(SecretTextTest, ClearingWipesTheCharactersWhereTheyLay) {
    SecretText secret;
    for (char c : std::string("PASSWORD1234567890ABC"))
        secret.push_back(c);
    // The address of the characters is kept so the buffer can be checked after clearing.
    const char* buffer = secret.text().data();
    ASSERT_EQ(std::string(buffer, secret.size()), "PASSWORD1234567890ABC");
    secret.clear();
    EXPECT_TRUE(secret.empty());
    // clear keeps the same storage and zeroes all kCapacity bytes, so the text does not remain
    // there.
    EXPECT_EQ(secret.text().data(), buffer);
    const std::string zeros(SecretText::kCapacity, '\0');
    EXPECT_EQ(std::memcmp(buffer, zeros.data(), zeros.size()), 0);
}

}  // namespace
}  // namespace quorvane
