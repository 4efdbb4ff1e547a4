/*
 * Shows what creating a Records file does, with OK and Cancel, and on OK lets the model make the
 * file while three callbacks update the screen. started shows the waiting texts, recordDone writes
 * the count of each record done, and finished hides them again. If the model reports a created
 * file, the page stays and shows the created text; otherwise it goes to the step the model
 * returned.
 */
#include "teacher/screens/CreateRecFile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "teacher/screens/TeacherFrame.h"
#include "ui/ScreenHost.h"

namespace quorvane {

CreateRecFile::CreateRecFile(TeacherFrame& frame)
    : TeacherPage(frame, "CreateRecFile"), model_(frame.context()) {
    lblHeading_ = heading(QString::fromLatin1(CreateRecFileModel::kHeading), "lblHeading");
    lblText_ = text(QString::fromLatin1(CreateRecFileModel::kText), "lblText", 11);
    body().addWidget(lblHeading_);
    body().addWidget(lblText_);
    btnOK_ = button(QStringLiteral("OK"), "btnOK");
    btnOK_->setDefault(true);
    btnCancel_ = button(QStringLiteral("Cancel"), "btnCancel");
    body().addLayout(buttonRow({btnOK_, btnCancel_}));

    lblWait_ = text(QString::fromLatin1(CreateRecFileModel::kPleaseWait), "lblWait", 12, true);
    lblWait_->setAlignment(Qt::AlignHCenter);
    body().addWidget(lblWait_);
    auto* progress = new QHBoxLayout;
    lblInitialised_ =
        text(QString::fromLatin1(CreateRecFileModel::kRecordsInitialised), "lblInitialised", 11);
    lblInitialised_->setWordWrap(false);
    lblProgress_ = text({}, "lblProgress", 11, true);
    lblProgress_->setWordWrap(false);
    // The progress label is made as wide as " 45 of 45" plus four pixels, so it does not change
    // width while the count grows.
    lblProgress_->setMinimumWidth(lblProgress_->fontMetrics().horizontalAdvance(QStringLiteral(" 45 of 45")) +
                                  4);
    progress->addStretch(1);
    progress->addWidget(lblInitialised_);
    progress->addWidget(lblProgress_);
    progress->addStretch(1);
    body().addLayout(progress);
    lblCreated_ = text({}, "lblCreated", 11);
    body().addWidget(lblCreated_);
    // The waiting texts, the progress count and the created text stay hidden until OK; the
    // callbacks in ok() decide when they show.
    for (QLabel* hidden : {lblWait_, lblInitialised_, lblProgress_, lblCreated_})
        hidden->hide();

    connect(btnOK_, &QPushButton::clicked, this, [this] { ok(); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { go(model_.cancel()); });
}

void CreateRecFile::ok() {
    // The heading, text and both buttons are hidden first, so OK cannot be pressed again while the
    // file is made.
    for (QWidget* part : {static_cast<QWidget*>(lblHeading_), static_cast<QWidget*>(lblText_),
                          static_cast<QWidget*>(btnOK_), static_cast<QWidget*>(btnCancel_)})
        part->hide();
    CreateRecFileModel::Progress progress;
    progress.started = [this] {
        lblWait_->show();
        lblInitialised_->show();
        lblProgress_->show();
        // repaint paints at once rather than waiting for the event loop, so the waiting text shows
        // while model_.ok is still running.
        repaint();
    };
    progress.recordDone = [this](int record) {
        lblProgress_->setText(QString::fromStdString(CreateRecFileModel::progressText(record)));
        // The label is repainted after each record, so each count appears while the file is still
        // being written.
        lblProgress_->repaint();
    };
    progress.finished = [this] {
        lblWait_->hide();
        lblInitialised_->hide();
        lblProgress_->hide();
    };
    const TeacherStep step = model_.ok(progress);
    // When no file was created (cancelled or failed), the model's step decides where the teacher
    // goes, and the created text never shows.
    if (!model_.created()) {
        go(step);
        return;
    }
    // The new file is the Teacher Options file now.
    refreshHeader();
    // The host is told whether the new Teacher Options file is read-only, taken from the context
    // that now holds it.
    frame().host().setTeacherReadOnly(frame().context().teacherFile().readOnly);
    lblCreated_->setText(QString::fromStdString(model_.createdText()));
    lblCreated_->show();
}

}  // namespace quorvane
