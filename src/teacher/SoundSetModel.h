#pragma once

#include "records/SoundSettings.h"
#include "teacher/TeacherContext.h"
#include "teacher/TeacherScreen.h"

namespace quorvane {

// SoundSet: whether sound starts on in Zoglets for the users of the Teacher Options file, and whether
// they may switch it. A read-only file shows its settings (in bold) without letting them change.
class SoundSetModel {
public:
    static constexpr const char* kHeading = "Sound Settings";
    static constexpr const char* kText =
        "These sound settings control the sound made in Zoglets when a graph hits a glob or a shot absorber. "
        " "
        "These settings apply to users whose record scoring games would be saved in this Records file.";
    static constexpr const char* kStartQuestion = "What is the sound setting when a user starts the program?";
    static constexpr const char* kInitiallyOn = "Sound is initially ON";
    static constexpr const char* kInitiallyOff = "Sound is initially OFF";
    static constexpr const char* kSwitchQuestion = "Can users switch the sound setting?";
    static constexpr const char* kCanSwitch = "Users can switch sound on and off";
    static constexpr const char* kCannotSwitch = "Users cannot switch sound from its initial setting";

    explicit SoundSetModel(TeacherContext& context) : context_(context) {}

    // Reads the settings; the welcome screen when the file cannot be read.
    TeacherStep open();

    const SoundSettings& settings() const { return settings_; }
    void chooseSoundOff(bool off);
    void chooseLocked(bool locked);
    bool readOnly() const { return context_.records.teacherFile.readOnly; }
    // The four options, OK and Cancel.
    bool controlsEnabled() const { return !readOnly(); }
    bool optionsBold() const { return readOnly(); }

    // Writes the settings chosen, then OTMainMenu; the gateway when access was refused, the welcome
    // screen when the passwords cannot be read, Stay when the write failed.
    TeacherStep ok();
    TeacherStep cancel() { return goTo(TeacherScreen::MainMenu); }

private:
    TeacherContext& context_;
    SoundSettings settings_;
};

}  // namespace quorvane
