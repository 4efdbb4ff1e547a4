#pragma once

namespace quorvane {

// Where a Teacher Options screen goes after an action. Teacher Options shows one screen at a time: the
// screen that answers anything but Stay closes, and the host opens the one named (the models of
// src/teacher never open screens themselves).
enum class TeacherScreen {
    Stay,     // the screen stays open
    Gateway,  // CheckDiskPass: access was refused (the password changed elsewhere)
    FriendorFoe,
    IntroMakePasswd,
    ChoosePasswd,
    ChooseMaster,
    Passwds,
    FriendorFoeMaster,
    MainMenu,       // OTMainMenu
    EditSave,       // the list editor
    Welcome,        // the application's welcome screen: the Records file could not be read
    Close,          // the screen closes and nothing opens in its place
    ZogletsReplay,  // ZOReplay with the records screen's queue
    TrackerReplay,  // TRReplay with the records screen's queue
};

struct TeacherStep {
    TeacherScreen next = TeacherScreen::Stay;
    // Passwds opened right after the master password was made blank shows "The master password is now
    // blank."
    bool masterNowBlank = false;

    bool operator==(const TeacherStep&) const = default;
};

inline TeacherStep stay() {
    return {};
}
inline TeacherStep goTo(TeacherScreen screen) {
    return {screen, false};
}

}  // namespace quorvane
