#pragma once

#include "teacher/screens/TeacherPage.h"

class QPushButton;

namespace quorvane {

class PasswordEdit;

// What the password screens share: every key typed anywhere on the screen goes through the password
// key filter (a refused key beeps) to the box in use; Enter presses the default button; the Teacher
// Options menu stays disabled while they are open.
class PasswordPage : public TeacherPage {
    Q_OBJECT

public:
    bool menuEnabled() const override { return false; }

protected:
    PasswordPage(TeacherFrame& frame, const char* objectName);

    // A character key (Backspace as 8) typed on the screen.
    virtual void typed(int key) = 0;
    // The button Enter presses now, or null.
    virtual QPushButton* defaultButton() const = 0;

    PasswordEdit* passwordBox(const char* objectName);

    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quorvane
