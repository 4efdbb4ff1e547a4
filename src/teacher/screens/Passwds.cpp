/*
 * Shows the four password options as radio buttons whose captions, enabled states and checked
 * state all come from PasswdsModel. A click makes the choice in the model, and showState redraws
 * everything from it. OK runs the model under a BusyScope, redraws and goes; Cancel goes to the
 * model's cancel step. The step from open() is kept for shown().
 */
#include "teacher/screens/Passwds.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/BusyPointer.h"
#include "teacher/PasswordTexts.h"
#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

namespace texts = password_texts;

namespace {

using Option = PasswdsModel::Option;
// The array index is both the button-group id and the object-name suffix; for example, optChoice2
// is SetMaster.
constexpr Option kOptions[4] = {Option::SetPassword, Option::MakePasswordBlank, Option::SetMaster,
                                Option::MakeMasterBlank};

}  // namespace

Passwds::Passwds(TeacherFrame& frame, bool masterNowBlank)
    : TeacherPage(frame, "Passwds"), model_(frame.context(), masterNowBlank) {
    body().addWidget(heading(QString::fromLatin1(texts::kPasswordChangeOptions), "lblHeading"));
    group_ = new QButtonGroup(this);
    auto* options = new QVBoxLayout;
    // The options are indented 60 pixels from the left.
    options->setContentsMargins(60, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(this);
        radio->setObjectName(QStringLiteral("optChoice%1").arg(i));
        radio->setFont(font(11));
        group_->addButton(radio, i);
        options->addWidget(radio);
        options_[static_cast<std::size_t>(i)] = radio;
        // i is captured by value, so each button chooses its own option.
        connect(radio, &QRadioButton::clicked, this, [this, i] {
            model_.choose(kOptions[i]);
            showState();
        });
    }
    body().addLayout(options);

    lblPasswordBlank_ = text(QString::fromLatin1(texts::kPasswordNowBlank), "lblPasswordBlank", 11, true);
    lblMasterBlank_ = text(QString::fromLatin1(texts::kMasterNowBlank), "lblMasterBlank", 11, true);
    for (QLabel* notice : {lblPasswordBlank_, lblMasterBlank_}) {
        notice->setAlignment(Qt::AlignHCenter);
        body().addWidget(notice);
    }
    body().addWidget(text(QString::fromLatin1(texts::kWhenPasswordBlank), "lblWhenPasswordBlank", 10));
    body().addWidget(text(QString::fromLatin1(texts::kWhenMasterBlank), "lblWhenMasterBlank", 10));

    btnOK_ = button(QStringLiteral("OK"), "btnOK");
    btnOK_->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("Cancel"), "btnCancel");
    body().addLayout(buttonRow({btnOK_, cancel}));
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        TeacherStep step;
        {
            // The inner block limits busy to the model call, so it ends before the redraw and go.
            BusyScope busy(this->frame().context().busy);
            step = model_.ok();
        }
        showState();
        go(step);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { go(model_.cancel()); });

    // open() runs after every widget exists, because showState follows it and reads them all.
    opened_ = model_.open();
    showState();
}

QRadioButton& Passwds::option(PasswdsModel::Option option) {
    for (int i = 0; i < 4; ++i)
        if (kOptions[i] == option) return *options_[static_cast<std::size_t>(i)];
    // Reached only for an option not in kOptions; the first button is returned then.
    return *options_[0];
}

void Passwds::showState() {
    // No option chosen leaves every button unchecked.
    group_->setExclusive(false);
    for (int i = 0; i < 4; ++i) {
        QRadioButton* radio = options_[static_cast<std::size_t>(i)];
        radio->setText(QString::fromStdString(model_.caption(kOptions[i])));
        radio->setEnabled(model_.enabled(kOptions[i]));
        radio->setChecked(model_.chosen() == kOptions[i]);
    }
    // Exclusivity comes back once the states are set, so a user's click again unchecks the others.
    group_->setExclusive(true);
    lblPasswordBlank_->setVisible(model_.passwordNoticeShown());
    lblMasterBlank_->setVisible(model_.masterNoticeShown());
    btnOK_->setEnabled(model_.okEnabled());
}

}  // namespace quorvane
