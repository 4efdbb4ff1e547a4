/*
 * Builds the mixed-difficulty screen: a notice that the practice does not end and a group box with
 * one check box for each of MixedChoice's BoxCount graphs. Each click records the check in choice_
 * and sets OK from it. confirmed passes choice_.result() to started_ and closes the screen.
 */
#include "practice/screens/LQMixed.h"

#include "practice/PracticeTexts.h"

namespace quorvane {

LQMixed::LQMixed(std::function<void(const PracticeStart&)> started, QWidget* parent)
    : ChoiceScreen("LQMixed", practice_text::MixedCaption, practice_text::MixedTitle, parent),
      started_(std::move(started)) {
    auto* notice = new QLabel(QString::fromLatin1(practice_text::DoesNotEnd), &panel());
    notice->setObjectName(QStringLiteral("lblEndless"));
    notice->setFont(arial(10));
    notice->setAlignment(Qt::AlignCenter);
    notice->setGeometry(12, 46, panelWidth() - 24, 20);

    auto* frame = new QGroupBox(QString::fromLatin1(practice_text::SelectGraphs), &panel());
    frame->setObjectName(QStringLiteral("fraGraphs"));
    frame->setFont(arial(11));
    const int rows = MixedChoice::BoxCount;
    // The frame grows with the rows: 34 pixels for title and margin plus 30 per row, e.g. 154 for
    // four rows.
    frame->setGeometry(30, 74, panelWidth() - 60, 34 + 30 * rows);
    for (int k = 0; k < rows; ++k) {
        auto* box = new QCheckBox(QString::fromStdString(MixedChoice::boxCaption(k)), frame);
        // Names run Check1(0), Check1(1) and so on, by row.
        box->setObjectName(QStringLiteral("Check1(%1)").arg(k));
        box->setFont(arial(11));
        box->setGeometry(40, 30 + 30 * k, frame->width() - 60, 26);
        connect(box, &QCheckBox::clicked, this, [this, k](bool checked) {
            choice_.setChecked(k, checked);
            okButton().setEnabled(choice_.okEnabled());
            dropFocus();
        });
        boxes_[k] = box;
    }
    placeOk(frame->geometry().bottom() + 20);
}

void LQMixed::confirmed() {
    // Enter on a disabled OK does nothing.
    if (!choice_.okEnabled()) return;
    if (started_) started_(choice_.result());
    closeScreen();
}

}  // namespace quorvane
