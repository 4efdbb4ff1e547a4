/*
 * Builds the sound settings screen from its model: a heading, a text and two group boxes of paired
 * radio buttons, with OK and Cancel. Each radio click and button press is forwarded to the model,
 * and OK and Cancel pass the model's answer on to the frame. The step returned by open() is kept
 * for shown(), and showState() sets the buttons from the model's settings and enables or disables
 * every control together.
 */
#include "teacher/screens/SoundSet.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

SoundSet::SoundSet(TeacherFrame& frame) : TeacherPage(frame, "SoundSet"), model_(frame.context()) {
    body().addWidget(heading(QString::fromLatin1(SoundSetModel::kHeading), "lblHeading"));
    body().addWidget(text(QString::fromLatin1(SoundSetModel::kText), "lblText", 11));

    // Makes a captioned group of two radio buttons and stores them through the reference
    // parameters; the connect calls below need these pointers, so both groups must be built first.
    auto group = [this](const char* question, const char* name, QRadioButton*& first, const char* firstName,
                        const char* firstText, QRadioButton*& second, const char* secondName,
                        const char* secondText) {
        auto* box = new QGroupBox(QString::fromLatin1(question), this);
        box->setObjectName(QString::fromLatin1(name));
        box->setFont(font(10, true));
        auto* column = new QVBoxLayout(box);
        first = new QRadioButton(QString::fromLatin1(firstText), box);
        first->setObjectName(QString::fromLatin1(firstName));
        second = new QRadioButton(QString::fromLatin1(secondText), box);
        second->setObjectName(QString::fromLatin1(secondName));
        for (QRadioButton* option : {first, second}) {
            // When the model reports bold options, the buttons use a bold font and a dark grey
            // disabled text colour.
            option->setFont(font(11, model_.optionsBold()));
            if (model_.optionsBold()) {
                // The settings of a read-only file stay readable although they cannot be changed.
                QPalette readable = option->palette();
                readable.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x30, 0x30, 0x30));
                readable.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x30, 0x30, 0x30));
                readable.setColor(QPalette::Disabled, QPalette::Text, QColor(0x30, 0x30, 0x30));
                option->setPalette(readable);
            }
            column->addWidget(option);
        }
        body().addWidget(box);
    };
    group(SoundSetModel::kStartQuestion, "fraStart", optOn_, "optOn", SoundSetModel::kInitiallyOn, optOff_,
          "optOff", SoundSetModel::kInitiallyOff);
    group(SoundSetModel::kSwitchQuestion, "fraSwitch", optCanSwitch_, "optCanSwitch",
          SoundSetModel::kCanSwitch, optCannotSwitch_, "optCannotSwitch", SoundSetModel::kCannotSwitch);

    btnOK_ = button(QStringLiteral("OK"), "btnOK");
    btnOK_->setDefault(true);
    btnCancel_ = button(QStringLiteral("Cancel"), "btnCancel");
    body().addLayout(buttonRow({btnOK_, btnCancel_}));

    // Each pair is checked as opposites, so clicking one side just tells the model the new value.
    connect(optOn_, &QRadioButton::clicked, this, [this] { model_.chooseSoundOff(false); });
    connect(optOff_, &QRadioButton::clicked, this, [this] { model_.chooseSoundOff(true); });
    connect(optCanSwitch_, &QRadioButton::clicked, this, [this] { model_.chooseLocked(false); });
    connect(optCannotSwitch_, &QRadioButton::clicked, this, [this] { model_.chooseLocked(true); });
    connect(btnOK_, &QPushButton::clicked, this, [this] { go(model_.ok()); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { go(model_.cancel()); });

    // open() runs before showState(), so the buttons show the settings as open() left them.
    opened_ = model_.open();
    showState();
}

void SoundSet::showState() {
    const SoundSettings& settings = model_.settings();
    // Each pair is set from one flag, so exactly one button in each group is checked.
    optOn_->setChecked(!settings.soundOff);
    optOff_->setChecked(settings.soundOff);
    optCanSwitch_->setChecked(!settings.soundLocked);
    optCannotSwitch_->setChecked(settings.soundLocked);
    // The six controls are enabled or disabled together.
    const bool enabled = model_.controlsEnabled();
    for (QWidget* control : {static_cast<QWidget*>(optOn_), static_cast<QWidget*>(optOff_),
                             static_cast<QWidget*>(optCanSwitch_), static_cast<QWidget*>(optCannotSwitch_),
                             static_cast<QWidget*>(btnOK_), static_cast<QWidget*>(btnCancel_)})
        control->setEnabled(enabled);
}

}  // namespace quorvane
