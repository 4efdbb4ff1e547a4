#pragma once

#include <cstddef>
#include <string>

#include "teacher/TeacherContext.h"
#include "teacher/TeacherScreen.h"

namespace quorvane {

// NewTitle: the title of the Teacher Options file, at most 60 characters, written into all four index
// records at once. A new title of the games' Records file shows in the games until the program ends.
class NewTitleModel {
public:
    static constexpr std::size_t kMaxLength = 60;
    static constexpr const char* kExplanation =
        "The title is displayed with the list of record scores in Zoglets and Tracker.  The title will be "
        "centered automatically.";
    static constexpr const char* kPrompt = "Enter the new title below (up to 60 characters):";

    explicit NewTitleModel(TeacherContext& context) : context_(context) {}

    // Reads the title (blanks trimmed; the box shows it all selected). The welcome screen when the file
    // cannot be read.
    TeacherStep open();

    const std::string& text() const { return text_; }
    // The box's text after any change (cut to 60 characters); any change enables OK.
    void setText(const std::string& text);
    bool okEnabled() const { return changed_ && !context_.records.teacherFile.readOnly; }
    // Whether a typed character may go into the box: a character 32..126 is refused, with a beep, while
    // the box holds 60 characters besides those selected (which the character replaces).
    bool keyAllowed(int character, std::size_t length, std::size_t selectedLength);
    // The same for a character typed at the end of the text, nothing selected; when allowed it is added.
    bool type(int character);

    // OK: the trimmed text becomes the title of the file and of the session (the Teacher Options file,
    // and the games' start-up Records file and start-up list entries of that file), then OTMainMenu. The
    // gateway when access was refused, the welcome screen when the passwords cannot be read; Stay when
    // the write failed.
    TeacherStep ok();
    TeacherStep cancel() { return goTo(TeacherScreen::MainMenu); }

private:
    TeacherContext& context_;
    std::string text_;
    bool changed_ = false;
};

}  // namespace quorvane
