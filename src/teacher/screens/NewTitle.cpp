/*
 * Edits the file title through a NewTitleModel. The line edit is sized for the model's maximum
 * length and seeded from the text the model has after open(). Every text change is copied into the
 * model, which alone decides whether OK is enabled. An event filter asks the model whether a typed
 * character may go in before the box sees it. OK, Return and Cancel all pass the model's step to
 * go.
 */
#include "teacher/screens/NewTitle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

NewTitle::NewTitle(TeacherFrame& frame) : TeacherPage(frame, "NewTitle"), model_(frame.context()) {
    txtTitle_ = new QLineEdit(this);
    txtTitle_->setObjectName(QStringLiteral("txtTitle"));
    txtTitle_->setFont(font(9));
    txtTitle_->setAlignment(Qt::AlignHCenter);
    // maxLength also cuts pasted text, which the key filter never sees.
    txtTitle_->setMaxLength(static_cast<int>(NewTitleModel::kMaxLength));
    // As wide as 60 W's and 5 pixels.
    const int boxWidth = txtTitle_->fontMetrics().horizontalAdvance(
                             QString(static_cast<int>(NewTitleModel::kMaxLength), QLatin1Char('W'))) +
                         5 + 2 * txtTitle_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    // The body widens only when the box needs more room than kBodyWidth.
    setBodyWidth(std::max(kBodyWidth, boxWidth));

    body().addWidget(text(QString::fromLatin1(NewTitleModel::kExplanation), "lblExplanation", 11));
    body().addSpacing(10);
    body().addWidget(text(QString::fromLatin1(NewTitleModel::kPrompt), "lblPrompt", 11, true));
    txtTitle_->setFixedWidth(boxWidth);
    body().addWidget(txtTitle_, 0, Qt::AlignHCenter);
    btnOK_ = button(QStringLiteral("OK"), "btnOK");
    btnOK_->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("Cancel"), "btnCancel");
    body().addSpacing(10);
    body().addLayout(buttonRow({btnOK_, cancel}));

    // The step from open() is kept for shown() to return.
    opened_ = model_.open();
    // The box is filled before textChanged is connected, so seeding it does not call setText back
    // into the model.
    txtTitle_->setText(QString::fromStdString(model_.text()));
    txtTitle_->selectAll();
    txtTitle_->installEventFilter(this);
    connect(txtTitle_, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.setText(text.toStdString());
        btnOK_->setEnabled(model_.okEnabled());
    });
    // Return goes through click, and a disabled button ignores click, so Return does nothing while
    // OK is disabled.
    connect(txtTitle_, &QLineEdit::returnPressed, btnOK_, &QPushButton::click);
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        // The model is checked again, since OK's enabled state may be stale.
        if (model_.okEnabled()) go(model_.ok());
    });
    connect(cancel, &QPushButton::clicked, this, [this] { go(model_.cancel()); });
    btnOK_->setEnabled(model_.okEnabled());
}

void NewTitle::activated() {
    txtTitle_->setFocus(Qt::OtherFocusReason);
}

bool NewTitle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtTitle_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Keys held with Ctrl or Alt pass through unchecked, so shortcuts still reach the box.
        const bool command = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
        if (!command && typed.size() == 1) {
            // A character the box cannot take any more beeps.
            if (!model_.keyAllowed(typed.at(0).unicode(), static_cast<std::size_t>(txtTitle_->text().size()),
                                   static_cast<std::size_t>(txtTitle_->selectedText().size())))
                return true;
        }
    }
    return TeacherPage::eventFilter(watched, event);
}

}  // namespace quorvane
