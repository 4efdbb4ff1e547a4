/*
 * Builds the password-entry screen on a FriendorFoeModel. The constructor lays out the heading,
 * instruction, prompt, masked box, wrong-password message and OK button, then draws them from the
 * model. PasswordPage's key filter hands keys to typed, which passes them to the model. Every
 * change ends in showState, which sets the box's X count, the message's visibility and OK's
 * enabled state from the model. OK gets the next step from the model and redraws before it
 * navigates.
 */
#include "teacher/screens/FriendorFoe.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "teacher/PasswordTexts.h"
#include "teacher/screens/PasswordEdit.h"
#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

namespace texts = password_texts;

// The kind chooses the object name here and, in windowClosed, where closing leads: Close for
// Entry, MainMenu otherwise.
FriendorFoe::FriendorFoe(TeacherFrame& frame, FriendorFoeModel::Kind kind)
    : PasswordPage(frame, kind == FriendorFoeModel::Kind::Entry ? "FriendorFoe" : "FriendorFoeMaster"),
      model_(frame.context(), kind) {
    body().addWidget(heading(QString::fromLatin1(texts::kTeacherOptions), "lblHeading"));
    body().addWidget(text(QString::fromStdString(model_.instruction()), "lblInstruction", 11));
    QLabel* prompt = text(QString::fromStdString(model_.prompt()), "lblPrompt", 11);
    prompt->setAlignment(Qt::AlignHCenter);
    body().addSpacing(8);
    body().addWidget(prompt);
    txtPassword_ = passwordBox("txtPassword");
    body().addWidget(txtPassword_, 0, Qt::AlignHCenter);
    lblWrong_ = text(QString::fromStdString(model_.wrongPasswordText()), "lblWrong", 11, true);
    lblWrong_->setAlignment(Qt::AlignHCenter);
    lblWrong_->setStyleSheet(QStringLiteral("color: #C00000"));
    // The message takes its place in the layout whether shown or not.
    QSizePolicy keep = lblWrong_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    lblWrong_->setSizePolicy(keep);
    body().addWidget(lblWrong_);
    btnOK_ = button(QStringLiteral("OK"), "btnOK");
    btnOK_->setDefault(true);
    body().addLayout(buttonRow({btnOK_}));
    // Enter also reaches ok, through defaultButton and the page's key filter.
    connect(btnOK_, &QPushButton::clicked, this, [this] { ok(); });
    showState();
}

TeacherStep FriendorFoe::windowClosed() {
    return goTo(model_.kind() == FriendorFoeModel::Kind::Entry ? TeacherScreen::Close
                                                               : TeacherScreen::MainMenu);
}

void FriendorFoe::activated() {
    txtPassword_->setFocus(Qt::OtherFocusReason);
}

void FriendorFoe::typed(int key) {
    model_.key(key);
    showState();
}

void FriendorFoe::ok() {
    // The model is asked again here rather than relying on the button's enabled state.
    if (!model_.okEnabled()) return;
    const TeacherStep step = model_.ok();
    // The screen is redrawn before go, so it shows the model's state after OK, such as the
    // wrong-password message.
    showState();
    go(step);
}

void FriendorFoe::showState() {
    txtPassword_->showCount(static_cast<int>(model_.maskedText().size()));
    lblWrong_->setVisible(model_.wrongPasswordShown());
    btnOK_->setEnabled(model_.okEnabled());
}

}  // namespace quorvane
