/*
 * Lays out the fixed introduction texts and one Continue button. The button navigates to the step
 * returned by IntroMakePasswdModel::continueOn.
 */
#include "teacher/screens/IntroMakePasswd.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "teacher/IntroMakePasswdModel.h"
#include "teacher/PasswordTexts.h"

namespace quorvane {

namespace texts = password_texts;

IntroMakePasswd::IntroMakePasswd(TeacherFrame& frame) : TeacherPage(frame, "IntroMakePasswd") {
    body().addWidget(heading(QString::fromLatin1(texts::kTeacherOptions), "lblHeading"));
    body().addWidget(text(QString::fromLatin1(texts::kAccessAllowedOnly), "lblAccess", 11));
    body().addWidget(text(QString::fromLatin1(texts::kNotChosenYet), "lblNotChosen", 11));
    body().addWidget(text(QString::fromLatin1(texts::kWhenYouChoose), "lblWhenYouChoose", 11));
    QPushButton* next = button(QString::fromLatin1(texts::kContinue), "btnContinue");
    next->setDefault(true);
    body().addLayout(buttonRow({next}));
    // continueOn is called as a static function, so this page holds no model of its own.
    connect(next, &QPushButton::clicked, this, [this] { go(IntroMakePasswdModel::continueOn()); });
    // Focus starts on Continue, so the keyboard can go on at once.
    next->setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvane
