/*
 * Fixed wording of the password screens, grouped by the screen that shows it; PasswdsModel picks
 * its captions and the Caution box from here.
 */
#pragma once

namespace quorvane::password_texts {

// The words of the password screens.
inline constexpr const char* kTeacherOptions = "Teacher Options";

// FriendorFoe
inline constexpr const char* kMustTypePassword =
    "Before you can use these options, you must type the password.";
inline constexpr const char* kTypePasswordHere = "Type the password here:";
// Sentences are separated by two spaces here and in the other multi-sentence texts.
inline constexpr const char* kWrongPassword = "That is not the correct password.  Try again.";

// FriendorFoeMaster
inline constexpr const char* kMustTypeMaster =
    "Before you can change the master password, you must type the current master password.";
inline constexpr const char* kTypeMasterHere = "Type the master password here:";
inline constexpr const char* kWrongMaster = "That is not the correct master password.  Try again.";

// IntroMakePasswd
inline constexpr const char* kAccessAllowedOnly =
    "Access to this option is allowed only to those who know the correct password.";
inline constexpr const char* kNotChosenYet =
    "The password for this records file has not been chosen yet.  On the next screen, you will be asked to "
    "choose a password.";
// Matches the rule in hasVisitAccess: once the regular password is not blank, regular access needs
// a matching entered password.
inline constexpr const char* kWhenYouChoose =
    "When you choose the password, it will be stored in this records file.  After that, anyone who wants to "
    "use Teacher Options on this records file will need to type the password first.";

// ChoosePasswd
inline constexpr const char* kChooseExplanation =
    "Choose a password for these records.  The password can consist of up to 25 letters and numbers.  We "
    "suggest that the password be at least four characters long, to make it difficult to guess.";
// The X's described here are what PasswordBox::masked shows, one per character, and the limit of
// 25 in kChooseExplanation is PasswordBox::kMaxLength.
inline constexpr const char* kChooseMaskingNote =
    "To help keep the password a secret, the computer will not display the keys you type for the "
    "password.  Instead, it will just display X's to let you know your keys are being accepted";
inline constexpr const char* kChooseFirstPrompt = "Type the password you want for this records file.";
// Asks for the same password a second time; kChooseMismatch covers a second entry that differs.
inline constexpr const char* kChooseSecondPrompt = "Type the password again -- just to be sure.";
inline constexpr const char* kChooseMismatch =
    "The password you just typed does not match the first one you typed.";
inline constexpr const char* kChooseSuccess = "OK.  That is now the password.";

// ChooseMaster
inline constexpr const char* kMasterExplanation =
    "Choose a master password for these records.  The master password can consist of up to 25 letters and "
    "numbers.  We suggest that the master password be at least four characters long, to make it difficult "
    "to guess.";
// The ChooseMaster texts mirror the ChoosePasswd ones, with master password in place of password.
inline constexpr const char* kMasterMaskingNote =
    "To help keep the master password a secret, the computer will not display the keys you type for the "
    "master password.  Instead, it will just display X's to let you know your keys are being accepted";
inline constexpr const char* kMasterFirstPrompt = "Type the master password you want for this records file.";
inline constexpr const char* kMasterSecondPrompt = "Type the master password again -- just to be sure.";
inline constexpr const char* kMasterMismatch =
    "The master password you just typed does not match the first one you typed.";
inline constexpr const char* kMasterSuccess = "OK.  That is now the master password.";
inline constexpr const char* kStartOver = "Start Over";
inline constexpr const char* kContinue = "Continue";

// Passwds
inline constexpr const char* kPasswordChangeOptions = "Password Change Options";
// SetPassword's caption while the stored regular password is blank; kChangePassword otherwise.
inline constexpr const char* kSetPasswordBlank = "Set the password (currently blank)";
inline constexpr const char* kChangePassword = "Change the password";
// The two blanking captions never change; PasswdsModel::enabled greys out their option while that
// password is already blank.
inline constexpr const char* kMakePasswordBlank = "Make the password blank";
// Same choice for SetMaster, made by whether the stored master password is blank.
inline constexpr const char* kSetMasterBlank = "Set the master password (currently blank)";
inline constexpr const char* kChangeMaster = "Change the master password";
inline constexpr const char* kMakeMasterBlank = "Make the master password blank";
inline constexpr const char* kPasswordNowBlank = "The password is now blank.";
inline constexpr const char* kMasterNowBlank = "The master password is now blank.";
// A blank regular password gives regular access with nothing entered, as hasVisitAccess shows.
inline constexpr const char* kWhenPasswordBlank =
    "When the password is blank, the next person to choose Teacher Options for this records file will be "
    "asked to set the password.";
// As in hasVisitAccess, a blank master password gives master access to whoever matched the regular
// password, or to anyone when both are blank.
inline constexpr const char* kWhenMasterBlank =
    "When the master password is blank, anyone who chooses Teacher Options for this records file and "
    "successfully matches the password will be allowed to set the master password.";
inline constexpr const char* kCautionTitle = "Caution";
// Shown by PasswdsModel::choose as an OK-only warning box when Make the master password blank is
// picked while the regular password is set.
inline constexpr const char* kCautionText =
    "The regular password is not blank.  If you make the master password blank, you will need to know the "
    "regular password in order to use Teacher Options on this records file.";

}  // namespace quorvane::password_texts
