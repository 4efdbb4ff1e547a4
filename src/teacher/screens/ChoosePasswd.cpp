/*
 * Asks for a new password twice and mirrors a ChoosePasswdModel on the screen. The model holds
 * every bit of state: its stage (First, Second, Mismatch, Done), the typed text and which controls
 * show. Each button handler and each key passed to typed() changes the model first and then calls
 * showState(), which copies visibility, enabled state, masked length, default button and focus
 * from the model. The password boxes only show a count of marks; the model keeps the characters.
 * The one kind decides the object name and the model's texts.
 */
#include "teacher/screens/ChoosePasswd.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/BusyPointer.h"
#include "teacher/PasswordTexts.h"
#include "teacher/screens/PasswordEdit.h"
#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

namespace texts = password_texts;

namespace {

// A control that keeps its place in the column while hidden, so the screen does not jump.
void keepPlace(QWidget* widget) {
    // With the size retained, a hidden control keeps its slot in the layout, so showing or hiding
    // it moves nothing else in the column.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

// The object name is "ChoosePasswd" for the regular password and "ChooseMaster" for any other
// kind.
ChoosePasswd::ChoosePasswd(TeacherFrame& frame, PasswordKind which)
    : PasswordPage(frame, which == PasswordKind::Regular ? "ChoosePasswd" : "ChooseMaster"),
      model_(frame.context(), which) {
    body().addWidget(text(QString::fromStdString(model_.explanation()), "lblExplanation", 11));
    body().addWidget(text(QString::fromStdString(model_.maskingNote()), "lblMaskingNote", 10));

    QLabel* firstPrompt = text(QString::fromStdString(model_.firstPrompt()), "lblFirstPrompt", 11, true);
    firstPrompt->setAlignment(Qt::AlignHCenter);
    body().addWidget(firstPrompt);
    // The two boxes are PasswordEdit widgets that only display a count: typed keys reach the model
    // through typed(), not through the box.
    txtFirst_ = passwordBox("txtFirst");
    body().addWidget(txtFirst_, 0, Qt::AlignHCenter);
    btnFirstOK_ = button(QStringLiteral("OK"), "btnFirstOK");
    keepPlace(btnFirstOK_);
    body().addLayout(buttonRow({btnFirstOK_}));

    lblSecondPrompt_ = text(QString::fromStdString(model_.secondPrompt()), "lblSecondPrompt", 11, true);
    lblSecondPrompt_->setAlignment(Qt::AlignHCenter);
    keepPlace(lblSecondPrompt_);
    body().addWidget(lblSecondPrompt_);
    txtSecond_ = passwordBox("txtSecond");
    keepPlace(txtSecond_);
    body().addWidget(txtSecond_, 0, Qt::AlignHCenter);
    btnSecondOK_ = button(QStringLiteral("OK"), "btnSecondOK");
    keepPlace(btnSecondOK_);
    body().addLayout(buttonRow({btnSecondOK_}));

    lblMismatch_ = text(QString::fromStdString(model_.mismatchText()), "lblMismatch", 11, true);
    lblMismatch_->setStyleSheet(QStringLiteral("color: #C00000"));
    lblSuccess_ = text(QString::fromStdString(model_.successText()), "lblSuccess", 11, true);
    // The mismatch and success labels both keep their place, so moving from Mismatch to Done, or
    // back through Start Over, leaves the buttons below where they were.
    for (QLabel* label : {lblMismatch_, lblSuccess_}) {
        label->setAlignment(Qt::AlignHCenter);
        keepPlace(label);
        body().addWidget(label);
    }
    btnStartOver_ = button(QString::fromLatin1(texts::kStartOver), "btnStartOver");
    btnContinue_ = button(QString::fromLatin1(texts::kContinue), "btnContinue");
    btnCancel_ = button(QStringLiteral("Cancel"), "btnCancel");
    body().addLayout(buttonRow({btnStartOver_, btnContinue_, btnCancel_}));

    // showState runs before the focus call because the second box is hidden or disabled until the
    // model leaves stage First, and a hidden or disabled widget cannot take focus.
    connect(btnFirstOK_, &QPushButton::clicked, this, [this] {
        model_.firstOk();
        showState();
        txtSecond_->setFocus(Qt::OtherFocusReason);
    });
    connect(btnSecondOK_, &QPushButton::clicked, this, [this] {
        // The model is asked again here, so secondOk runs only in a state where the model allows
        // it, whatever produced the click.
        if (!model_.secondOkEnabled()) return;
        // The busy pointer is scoped to secondOk alone; it ends before the screen is redrawn and
        // before go() leaves the page.
        TeacherStep step;
        {
            BusyScope busy(this->frame().context().busy);
            step = model_.secondOk();
        }
        showState();
        go(step);
    });
    connect(btnStartOver_, &QPushButton::clicked, this, [this] {
        model_.startOver();
        showState();
        txtFirst_->setFocus(Qt::OtherFocusReason);
    });
    connect(btnContinue_, &QPushButton::clicked, this, [this] { go(model_.continueOn()); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { go(model_.cancel()); });
    // The first showState sets every control from the model's starting stage; nothing is shown or
    // hidden before it.
    showState();
}

// Focus goes back to the box of the stage in use; in Mismatch and Done it is left where it is.
void ChoosePasswd::activated() {
    if (model_.stage() == ChoosePasswdModel::Stage::First) txtFirst_->setFocus(Qt::OtherFocusReason);
    if (model_.stage() == ChoosePasswdModel::Stage::Second) txtSecond_->setFocus(Qt::OtherFocusReason);
}

// Each key changes the model's typed text or stage, and the redraw then shows the new count of
// marks and which buttons are usable.
void ChoosePasswd::typed(int key) {
    model_.key(key);
    showState();
}

// Each of the four stages has its own default button; Cancel is never the default, and nullptr
// comes back only for a stage outside these four.
QPushButton* ChoosePasswd::defaultButton() const {
    switch (model_.stage()) {
        case ChoosePasswdModel::Stage::First:
            return btnFirstOK_;
        case ChoosePasswdModel::Stage::Second:
            return btnSecondOK_;
        case ChoosePasswdModel::Stage::Mismatch:
            return btnStartOver_;
        case ChoosePasswdModel::Stage::Done:
            return btnContinue_;
    }
    return nullptr;
}

void ChoosePasswd::showState() {
    // The box shows as many marks as the model's masked text has characters, for example three
    // marks when firstMasked() holds three.
    txtFirst_->showCount(static_cast<int>(model_.firstMasked().size()));
    txtFirst_->setEnabled(model_.firstBoxEnabled());
    btnFirstOK_->setVisible(model_.firstOkVisible());
    btnFirstOK_->setEnabled(model_.firstOkEnabled());

    lblSecondPrompt_->setVisible(model_.secondPartVisible());
    txtSecond_->setVisible(model_.secondPartVisible());
    txtSecond_->showCount(static_cast<int>(model_.secondMasked().size()));
    txtSecond_->setEnabled(model_.secondBoxEnabled());
    btnSecondOK_->setVisible(model_.secondOkVisible());
    btnSecondOK_->setEnabled(model_.secondOkEnabled());

    lblMismatch_->setVisible(model_.mismatchShown());
    btnStartOver_->setVisible(model_.startOverVisible());
    lblSuccess_->setVisible(model_.successShown());
    btnContinue_->setVisible(model_.continueVisible());
    btnCancel_->setVisible(model_.cancelVisible());
    // Exactly one of the four buttons is made default at a time, so Enter presses the button of
    // the current stage.
    if (QPushButton* b = defaultButton()) {
        for (QPushButton* other : {btnFirstOK_, btnSecondOK_, btnStartOver_, btnContinue_})
            other->setDefault(other == b);
    }
    // A disabled box cannot keep the keyboard: the screen takes the keys for the box in use.
    if (!focusWidget() || !focusWidget()->isEnabled() || !focusWidget()->isVisible()) {
        // The box of the current stage takes focus in First and Second; in Mismatch and Done the
        // default button takes it.
        if (model_.stage() == ChoosePasswdModel::Stage::First)
            txtFirst_->setFocus(Qt::OtherFocusReason);
        else if (model_.stage() == ChoosePasswdModel::Stage::Second)
            txtSecond_->setFocus(Qt::OtherFocusReason);
        else if (QPushButton* b = defaultButton())
            b->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace quorvane
