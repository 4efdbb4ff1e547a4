// The way into Teacher Options and the password screens, driven through the main window as a teacher
// drives them: the gateway, FriendorFoe, IntroMakePasswd, ChoosePasswd, Passwds, ChooseMaster and
// FriendorFoeMaster.
#include "TeacherScreenFixture.h"

namespace quorvane::testing {
namespace {

using teacher_testing::quickHasher;

// A fresh file with no password opens IntroMakePasswd, and Continue leads to ChoosePasswd. There
// the two boxes must agree, and Return on the success screen opens OTMainMenu with the Teacher
// menu enabled. The typed letters are stored in upper case and the master password stays blank.
TEST_F(TeacherScreenTest, ANewFileLeadsThroughIntroMakePasswdToChoosingThePassword) {
    ASSERT_EQ(enter(), "IntroMakePasswd");
    EXPECT_FALSE(teacherMenu()->isEnabled()) << "no menu before a password is chosen";
    EXPECT_TRUE(teacherMenu()->isVisible());
    EXPECT_EQ(screen()->headerPath(), QString::fromStdString(path));
    EXPECT_EQ(screen()->headerTitle(), "(no title given yet)");
    click("btnContinue");
    ASSERT_EQ(screenName(), "ChoosePasswd");
    // ChoosePasswd has no window button, so the teacher cannot close it part way and leave the
    // file without a password.
    EXPECT_FALSE(windowHasButton()) << "ChoosePasswd must be finished";
    EXPECT_FALSE(enabled("btnFirstOK"));
    EXPECT_FALSE(shown("txtSecond"));

    // Each accepted key adds one X to the box, so four keys show four X's and the box never holds
    // the typed characters themselves.
    type("abc1");
    EXPECT_EQ(boxText("txtFirst"), "XXXX") << "the box shows X's and holds nothing else";
    EXPECT_EQ(control<QLineEdit>("txtFirst")->echoMode(), QLineEdit::Password);
    // Return acts as the first OK. It locks txtFirst, hides btnFirstOK and brings up the second
    // box with its prompt.
    press(Qt::Key_Return);
    EXPECT_FALSE(shown("btnFirstOK"));
    EXPECT_FALSE(control("txtFirst")->isEnabled());
    EXPECT_EQ(label("lblSecondPrompt"), "Type the password again -- just to be sure.");
    EXPECT_FALSE(enabled("btnSecondOK"));
    // The second entry differs from the first only in case, yet it counts as a match: "abc1" and
    // "ABC1" both end up stored as "ABC1".
    type("ABC1");
    EXPECT_EQ(boxText("txtSecond"), "XXXX");
    click("btnSecondOK");

    EXPECT_EQ(label("lblSuccess"), "OK.  That is now the password.");
    EXPECT_TRUE(shown("btnContinue"));
    EXPECT_FALSE(shown("btnCancel"));
    EXPECT_TRUE(passwordIs(path, PasswordKind::Regular, "ABC1"))
        << "typed in lower case, stored in upper case";
    EXPECT_TRUE(passwordIs(path, PasswordKind::Master, ""));
    EXPECT_EQ(boxText("txtFirst"), "XXXX") << "the disabled boxes go on showing X's";

    // Continue is the only button still shown, so Return presses it.
    press(Qt::Key_Return);
    ASSERT_EQ(screenName(), "OTMainMenu");
    EXPECT_EQ(label("lblSelect"), "Select from the menu bar at the top of the screen.");
    EXPECT_TRUE(teacherMenu()->isEnabled());
    EXPECT_TRUE(teacherMenu()->isVisible());
}

// A mismatch stores nothing and leaves Start Over as the only way on. Start Over empties txtFirst,
// hides the second box and the message and unlocks the first box, after which a matching pair is
// stored as usual.
TEST_F(TeacherScreenTest, TwoDifferentPasswordsShowTheMismatchAndStartOverEmptiesBothBoxes) {
    ASSERT_EQ(enter(), "IntroMakePasswd");
    click("btnContinue");
    type("ABCD");
    press(Qt::Key_Return);
    type("ABCE");
    press(Qt::Key_Return);
    EXPECT_EQ(label("lblMismatch"), "The password you just typed does not match the first one you typed.");
    EXPECT_FALSE(shown("btnSecondOK"));
    EXPECT_FALSE(control("txtSecond")->isEnabled());
    EXPECT_TRUE(shown("btnStartOver"));
    EXPECT_TRUE(passwordIs(path, PasswordKind::Regular, "")) << "nothing stored";

    click("btnStartOver");
    EXPECT_EQ(boxText("txtFirst"), "");
    EXPECT_FALSE(shown("txtSecond"));
    EXPECT_FALSE(shown("lblMismatch"));
    EXPECT_TRUE(control("txtFirst")->isEnabled());
    type("WXYZ");
    press(Qt::Key_Return);
    type("WXYZ");
    press(Qt::Key_Return);
    EXPECT_TRUE(shown("lblSuccess"));
    EXPECT_TRUE(passwordIs(path, PasswordKind::Regular, "WXYZ"));
}

// Only letters and digits are taken. "a#b c-1" keeps a, b, c and 1, and refuses '#', the space and
// '-', each refused key recording one tone of 261 and 160.
TEST_F(TeacherScreenTest, ThePasswordKeysAreFilteredAndRefusedKeysBeep) {
    ASSERT_EQ(enter(), "IntroMakePasswd");
    click("btnContinue");
    type("a#b c-1");
    EXPECT_EQ(boxText("txtFirst"), "XXXX") << "a, b, c and 1 pass";
    const RecordingToneGenerator::Tone beep{261, 160};
    EXPECT_EQ(tones.tones(), (std::vector<RecordingToneGenerator::Tone>{beep, beep, beep}));
    press(Qt::Key_Backspace);
    EXPECT_EQ(boxText("txtFirst"), "XXX");
    // After the backspace three characters remain, so 25 more digits would make 28. The box stops
    // at 25, keeping "ABC" plus the first 22 digits, "1234567890123456789012".
    type("1234567890123456789012345");
    EXPECT_EQ(boxText("txtFirst"), QString(25, 'X')) << "at most 25 characters";
    press(Qt::Key_Return);
    // The second box has the same cap. "abc" plus the first 22 of these 26 digits gives exactly
    // the first entry, so the pair matches and the 25-character value is stored.
    type("abc12345678901234567890123456");
    EXPECT_EQ(boxText("txtSecond"), QString(25, 'X'));
    press(Qt::Key_Return);
    EXPECT_TRUE(passwordIs(path, PasswordKind::Regular, "ABC1234567890123456789012"));
}

// The access table at the gateway and FriendorFoe: which password opens Teacher Options.
struct EntryCase {
    // The regular password written to the file before entering; every row uses a non-blank one, so
    // the gateway always shows FriendorFoe.
    const char* regular;
    // The master password written beforehand; an empty string leaves it blank.
    const char* master;
    // The keys typed at FriendorFoe.
    const char* typed;
    // True when OTMainMenu should open; false when FriendorFoe should refuse and stay.
    bool admitted;
};

// Runs the test below once for each EntryCase row given to INSTANTIATE_TEST_SUITE_P.
class EntryTest : public TeacherScreenTest, public ::testing::WithParamInterface<EntryCase> {};

// A refusal empties the box, disables OK again and keeps the menu disabled. The next key typed
// hides the refusal message, so it only describes the last attempt.
TEST_P(EntryTest, FriendorFoeAdmitsTheRegularOrTheMasterPassword) {
    const EntryCase c = GetParam();
    setPassword(path, PasswordKind::Regular, c.regular);
    setPassword(path, PasswordKind::Master, c.master);
    ASSERT_EQ(enter(), "FriendorFoe");
    EXPECT_FALSE(teacherMenu()->isEnabled());
    EXPECT_EQ(label("lblInstruction"), "Before you can use these options, you must type the password.");
    EXPECT_EQ(label("lblPrompt"), "Type the password here:");
    EXPECT_FALSE(enabled("btnOK")) << "OK waits for a key";
    type(c.typed);
    EXPECT_TRUE(enabled("btnOK"));
    click("btnOK");
    if (c.admitted) {
        EXPECT_EQ(screenName(), "OTMainMenu");
        EXPECT_TRUE(teacherMenu()->isEnabled());
    } else {
        EXPECT_EQ(screenName(), "FriendorFoe");
        EXPECT_EQ(label("lblWrong"), "That is not the correct password.  Try again.");
        EXPECT_EQ(boxText("txtPassword"), "") << "the box is emptied";
        EXPECT_FALSE(enabled("btnOK"));
        EXPECT_FALSE(teacherMenu()->isEnabled());
        type("x");
        EXPECT_FALSE(shown("lblWrong")) << "typing hides the message";
    }
}

// The rows show that either password opens the file and that case is ignored. They also show the
// whole string must match: "TEACHER" is longer and "TEAC" shorter than the regular password, and
// "TEACH2x" has one character more than the master password.
INSTANTIATE_TEST_SUITE_P(AccessTable, EntryTest,
                         ::testing::Values(EntryCase{"TEACH", "", "TEACH", true},  // the regular password
                                           EntryCase{"TEACH", "", "teach", true},  // typed in lower case
                                           EntryCase{"TEACH", "BOSS", "boss",
                                                     true},  // the master password opens it too
                                           EntryCase{"TEACH", "BOSS", "TEACH", true},      //
                                           EntryCase{"TEACH", "BOSS", "TEACHER", false},   // neither
                                           EntryCase{"TEACH", "", "TEAC", false},          //
                                           EntryCase{"TEACH", "TEACH2", "TEACH2x", false}  //
                                           ));

// Three wrong tries in a row each leave FriendorFoe showing lblWrong. The right password, typed in
// lower case on the fourth try, still opens OTMainMenu.
TEST_F(TeacherScreenTest, AWrongPasswordThenTheRightOne) {
    setPassword(path, PasswordKind::Regular, "RIGHT1");
    ASSERT_EQ(enter(), "FriendorFoe");
    for (int tries = 0; tries < 3; ++tries) {
        type("wrong");
        // Return acts as OK on FriendorFoe.
        press(Qt::Key_Return);
        EXPECT_EQ(screenName(), "FriendorFoe") << "no limit on tries";
        EXPECT_TRUE(shown("lblWrong"));
    }
    type("right1");
    press(Qt::Key_Return);
    EXPECT_EQ(screenName(), "OTMainMenu");
}

// Only the regular password decides the gateway. With it blank, a non-blank master password still
// leads to IntroMakePasswd rather than FriendorFoe.
TEST_F(TeacherScreenTest, ABlankPasswordWithAMasterPasswordAsksToChooseThePassword) {
    setPassword(path, PasswordKind::Master, "BOSS");
    EXPECT_EQ(enter(), "IntroMakePasswd");
}

// A read-only file with a blank password skips both password screens, and one message reports the
// read-only file. Each section has a "(1)" item for looking and a "(0)" item for changing; only
// the "(1)" items are visible, and new title and passwords are disabled.
TEST_F(TeacherScreenTest, AReadOnlyFileWithABlankPasswordGoesStraightToTheMainScreenWithSeeOnlyItems) {
    makeReadOnly(path);
    EXPECT_EQ(enter(), "OTMainMenu");
    EXPECT_EQ(messages().size(), 1u) << "the read-only file is announced";
    EXPECT_TRUE(teacherMenu()->isEnabled());
    for (const char* see :
         {"mnuTOzoNovice(1)", "mnuTOzoExpert(1)", "mnuTOtrNovice(1)", "mnuTOtrExpert(1)", "mnuTOsound(1)"})
        EXPECT_TRUE(item(see)->isVisible()) << see;
    for (const char* change :
         {"mnuTOzoNovice(0)", "mnuTOzoExpert(0)", "mnuTOtrNovice(0)", "mnuTOtrExpert(0)", "mnuTOsound(0)"})
        EXPECT_FALSE(item(change)->isVisible()) << change;
    EXPECT_FALSE(item("mnuTOnewtitle")->isEnabled());
    EXPECT_FALSE(item("mnuTOpasswords")->isEnabled());
}

TEST_F(TeacherScreenTest, ClosingFriendorFoeLeavesTeacherOptionsWithoutAccess) {
    setPassword(path, PasswordKind::Regular, "SECRET");
    ASSERT_EQ(enter(), "FriendorFoe");
    EXPECT_TRUE(windowHasButton());
    // The screen's parent widget is the window that holds it in the MDI area, so closing it is
    // what the window's own close button would do.
    mdi->activeScreen()->parentWidget()->close();
    settle();
    // Between the two settles, the 20 ms wait lets events posted while the window closes arrive,
    // so the second settle can handle them before the checks.
    QTest::qWait(20);
    settle();
    EXPECT_EQ(mdi->openScreenCount(), 0) << "OTMainMenu does not open without the password";
    EXPECT_FALSE(teacherMenu()->isVisible());
    EXPECT_FALSE(teacherMenu()->isEnabled());
    EXPECT_FALSE(item("mnuPTO")->isChecked());
}

// With the master password blank, option 2 reads "Set ..." and goes straight to ChooseMaster
// without asking for a master password. Option 3 is disabled because a blank master password
// cannot be blanked. OK stays disabled until an option is picked. Unlike ChoosePasswd,
// ChooseMaster keeps its window button, and the new master password is stored in upper case while
// the regular one is untouched.
TEST_F(TeacherScreenTest, WithTheMasterPasswordBlankTheRegularPasswordLeadsStraightToChooseMaster) {
    setPassword(path, PasswordKind::Regular, "TEACH");
    enterWith("teach");
    choose("mnuTOpasswords");
    ASSERT_EQ(screenName(), "Passwds");
    EXPECT_FALSE(teacherMenu()->isEnabled()) << "the password screens keep the menu disabled";
    auto* setMaster = control<QRadioButton>("optChoice2");
    EXPECT_EQ(setMaster->text(), "Set the master password (currently blank)");
    EXPECT_FALSE(control("optChoice3")->isEnabled()) << "a blank master password cannot be made blank";
    EXPECT_EQ(control<QRadioButton>("optChoice0")->text(), "Change the password");
    EXPECT_FALSE(enabled("btnOK"));
    setMaster->click();
    click("btnOK");
    ASSERT_EQ(screenName(), "ChooseMaster");
    EXPECT_TRUE(windowHasButton());
    EXPECT_EQ(label("lblFirstPrompt"), "Type the master password you want for this records file.");
    type("boss7");
    press(Qt::Key_Return);
    type("boss7");
    press(Qt::Key_Return);
    EXPECT_EQ(label("lblSuccess"), "OK.  That is now the master password.");
    EXPECT_TRUE(passwordIs(path, PasswordKind::Master, "BOSS7"));
    EXPECT_TRUE(passwordIs(path, PasswordKind::Regular, "TEACH"));
    click("btnContinue");
    EXPECT_EQ(screenName(), "OTMainMenu");
}

// With a master password set, changing it while entered with the regular password asks for the
// current master password at FriendorFoeMaster. The regular password is refused there, and the
// master password typed in lower case is accepted.
TEST_F(TeacherScreenTest, WithAMasterPasswordSetTheTeacherIsAskedForItAtFriendorFoeMaster) {
    setPassword(path, PasswordKind::Regular, "TEACH");
    setPassword(path, PasswordKind::Master, "BOSS");
    enterWith("TEACH");
    choose("mnuTOpasswords");
    EXPECT_EQ(control<QRadioButton>("optChoice2")->text(), "Change the master password");
    control<QRadioButton>("optChoice2")->click();
    click("btnOK");
    ASSERT_EQ(screenName(), "FriendorFoeMaster");
    EXPECT_EQ(label("lblInstruction"),
              "Before you can change the master password, you must type the current master password.");
    type("TEACH");
    press(Qt::Key_Return);
    EXPECT_EQ(label("lblWrong"), "That is not the correct master password.  Try again.")
        << "the regular password is not the master password";
    type("boss");
    press(Qt::Key_Return);
    ASSERT_EQ(screenName(), "ChooseMaster");
}

// Entered with the master password itself, blanking it skips FriendorFoeMaster. Because the
// regular password is not blank, clicking option 3 shows the Caution dialog at once, but nothing
// is written until OK. Afterwards Passwds shows the blank notice, relabels option 2, disables
// option 3 and has no option chosen.
TEST_F(TeacherScreenTest, BlankingTheMasterPasswordWhileThePasswordIsSetShowsTheCautionFirst) {
    setPassword(path, PasswordKind::Regular, "TEACH");
    setPassword(path, PasswordKind::Master, "BOSS");
    enterWith("BOSS");
    choose("mnuTOpasswords");
    control<QRadioButton>("optChoice3")->click();
    // Lets the click's handling run so the Caution dialog is recorded before it is counted.
    settle();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "Caution");
    EXPECT_EQ(dialogs.shown()[0].text,
              "The regular password is not blank.  If you make the master password blank, you will need to "
              "know the regular password in order to use Teacher Options on this records file.");
    EXPECT_TRUE(passwordIs(path, PasswordKind::Master, "BOSS")) << "nothing changes before OK";
    click("btnOK");
    EXPECT_EQ(screenName(), "Passwds");
    EXPECT_TRUE(passwordIs(path, PasswordKind::Master, ""));
    EXPECT_EQ(label("lblMasterBlank"), "The master password is now blank.");
    EXPECT_EQ(control<QRadioButton>("optChoice2")->text(), "Set the master password (currently blank)");
    EXPECT_FALSE(control("optChoice3")->isEnabled());
    EXPECT_FALSE(enabled("btnOK")) << "no option chosen after the change";

    // Picking any option hides the notice left by the last change.
    control<QRadioButton>("optChoice0")->click();
    EXPECT_FALSE(shown("lblMasterBlank")) << "choosing hides the notice";
    click("btnCancel");
    EXPECT_EQ(screenName(), "OTMainMenu");
}

// Blanking the regular password shows no Caution and applies on OK. Passwds then shows its notice,
// relabels option 0 as "Set ..." and disables option 1, which would only blank it again.
TEST_F(TeacherScreenTest, MakingThePasswordBlankShowsItsNotice) {
    setPassword(path, PasswordKind::Regular, "TEACH");
    enterWith("TEACH");
    choose("mnuTOpasswords");
    EXPECT_FALSE(shown("lblPasswordBlank"));
    control<QRadioButton>("optChoice1")->click();
    EXPECT_TRUE(dialogs.shown().empty()) << "no Caution for the password";
    click("btnOK");
    EXPECT_EQ(label("lblPasswordBlank"), "The password is now blank.");
    EXPECT_TRUE(passwordIs(path, PasswordKind::Regular, ""));
    EXPECT_EQ(control<QRadioButton>("optChoice0")->text(), "Set the password (currently blank)");
    EXPECT_FALSE(control("optChoice1")->isEnabled());
}

// The same blanking as above, but entered with the regular password: OK first goes through
// FriendorFoeMaster, and only the right master password goes on to blank it and return to Passwds
// with the notice.
TEST_F(TeacherScreenTest, BlankingTheMasterPasswordAfterEnteringWithThePasswordAsksForTheMasterPassword) {
    setPassword(path, PasswordKind::Regular, "TEACH");
    setPassword(path, PasswordKind::Master, "BOSS");
    enterWith("TEACH");
    choose("mnuTOpasswords");
    control<QRadioButton>("optChoice3")->click();
    click("btnOK");
    ASSERT_EQ(screenName(), "FriendorFoeMaster");
    type("BOSS");
    press(Qt::Key_Return);
    ASSERT_EQ(screenName(), "Passwds");
    EXPECT_EQ(label("lblMasterBlank"), "The master password is now blank.");
    EXPECT_TRUE(passwordIs(path, PasswordKind::Master, ""));
}

// The file's regular password is changed after Passwds opened, as at another station. Pressing OK
// sends the teacher back to FriendorFoe, where the old password is refused and only the new one
// opens OTMainMenu.
TEST_F(TeacherScreenTest, APasswordChangedAtAnotherStationSendsTheTeacherBackToTheGateway) {
    setPassword(path, PasswordKind::Regular, "TEACH");
    enterWith("TEACH");
    choose("mnuTOpasswords");
    setPassword(path, PasswordKind::Regular, "OTHER");
    control<QRadioButton>("optChoice0")->click();
    click("btnOK");
    // waitFor lets the switch of screens finish before it is checked; on failure the screen
    // actually showing is printed.
    EXPECT_TRUE(waitFor("FriendorFoe")) << screenName().toStdString();
    EXPECT_FALSE(teacherMenu()->isEnabled());
    type("TEACH");
    press(Qt::Key_Return);
    EXPECT_EQ(screenName(), "FriendorFoe") << "the old password no longer opens it";
    type("OTHER");
    press(Qt::Key_Return);
    EXPECT_EQ(screenName(), "OTMainMenu");
}

// The file is named but never created. Choosing Teacher Options on it shows at least one message
// and ends at frmHello with the Teacher menu hidden.
TEST_F(TeacherScreenTest, AMissingFileBringsBackTheWelcomeScreen) {
    startOn(folder.file("gone.zog"));
    item("mnuPTO")->trigger();
    EXPECT_TRUE(waitFor("frmHello")) << screenName().toStdString();
    EXPECT_FALSE(messages().empty());
    EXPECT_FALSE(teacherMenu()->isVisible());
}

}  // namespace
}  // namespace quorvane::testing
