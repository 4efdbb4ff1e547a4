/*
 * Shows the Teacher Options heading and a hint to use the menu bar. Each time the screen is shown,
 * it unchecks the host's teacher menu items, sets their read-only state from the teacher file,
 * enables the menu and stays.
 */
#include "teacher/screens/OTMainMenu.h"

#include <QLabel>
#include <QVBoxLayout>

#include "teacher/PasswordTexts.h"
#include "teacher/screens/TeacherFrame.h"
#include "ui/ScreenHost.h"

namespace quorvane {

OTMainMenu::OTMainMenu(TeacherFrame& frame) : TeacherPage(frame, "OTMainMenu") {
    body().addSpacing(20);
    body().addWidget(heading(QString::fromLatin1(password_texts::kTeacherOptions), "lblHeading"));
    QLabel* select = text(QString::fromLatin1(kSelect), "lblSelect", 12);
    select->setAlignment(Qt::AlignHCenter);
    body().addWidget(select);
    body().addSpacing(20);
}

TeacherStep OTMainMenu::shown() {
    ScreenHost& host = frame().host();
    host.uncheckTeacherItem();
    host.setTeacherReadOnly(frame().context().teacherFile().readOnly);
    host.setTeacherMenuEnabled(true);
    return stay();
}

}  // namespace quorvane
