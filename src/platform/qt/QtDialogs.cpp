/*
 * Shows the program's modal questions as Qt dialogs over one parent widget. Each call builds a
 * dialog on the stack, runs it with exec() and turns the result into a DialogAnswer, or into an
 * optional path or text with nullopt for a cancelled dialog. The three file calls share fileDialog
 * and differ only in open or save mode and in whether replacing a file is confirmed.
 */
#include "platform/qt/QtDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace quorvane {

namespace {

// DialogIcon::None and any value outside the listed cases give a box with no icon.
QMessageBox::Icon toQtIcon(DialogIcon icon) {
    switch (icon) {
        case DialogIcon::Information:
            return QMessageBox::Information;
        case DialogIcon::Warning:
            return QMessageBox::Warning;
        case DialogIcon::Critical:
            return QMessageBox::Critical;
        case DialogIcon::Question:
            return QMessageBox::Question;
        case DialogIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
};

// Each set names the buttons shown, the one Enter presses and the one Escape or closing gives;
// OkCancelDefaultCancel differs from OkCancel only in that Enter answers Cancel. Ok and unlisted
// values give one Ok button.
ButtonSet toQtButtons(DialogButtons buttons) {
    switch (buttons) {
        case DialogButtons::OkCancel:
            return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
        case DialogButtons::OkCancelDefaultCancel:
            return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Cancel};
        case DialogButtons::YesNo:
            return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
        case DialogButtons::RetryCancel:
            return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, QMessageBox::Cancel};
        case DialogButtons::Ok:
            break;
    }
    return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

// Ok and every button not listed map to DialogAnswer::Ok.
DialogAnswer toAnswer(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Cancel:
            return DialogAnswer::Cancel;
        case QMessageBox::Yes:
            return DialogAnswer::Yes;
        case QMessageBox::No:
            return DialogAnswer::No;
        case QMessageBox::Retry:
            return DialogAnswer::Retry;
        default:
            return DialogAnswer::Ok;
    }
}

}  // namespace

DialogAnswer QtDialogs::message(const std::string& text, const std::string& title, DialogButtons buttons,
                                DialogIcon icon) {
    const ButtonSet set = toQtButtons(buttons);
    QMessageBox box(parent_);
    box.setWindowTitle(QString::fromStdString(title));
    // Plain text keeps a message containing "<" from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setIcon(toQtIcon(icon));
    box.setStandardButtons(set.buttons);
    box.setDefaultButton(set.defaultButton);
    box.setEscapeButton(set.escapeButton);
    box.exec();
    // Closing the box without a button leaves clickedButton null; that case and a non-standard
    // button both answer with the escape button, so a YesNo box closed from its title bar answers
    // No.
    QAbstractButton* clicked = box.clickedButton();
    const QMessageBox::StandardButton answer = clicked ? box.standardButton(clicked) : set.escapeButton;
    return toAnswer(answer == QMessageBox::NoButton ? set.escapeButton : answer);
}

std::string QtDialogs::firstExtension(const std::string& filter) {
    // For "Pictures (*.png *.jpg)" the capture is "png"; "All (*)" has no "*." followed by a
    // letter and gives an empty string.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    const QRegularExpressionMatch match = pattern.match(QString::fromStdString(filter));
    return match.hasMatch() ? match.captured(1).toStdString() : std::string();
}

std::optional<std::string> QtDialogs::fileDialog(bool save, const std::string& title,
                                                 const std::string& filter, const std::string& startPath,
                                                 bool askBeforeReplacing) {
    QFileDialog dialog(parent_, QString::fromStdString(title), QString::fromStdString(startPath),
                       QString::fromStdString(filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only an existing file; saving accepts any name, including one not yet on
    // disk.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save) dialog.setDefaultSuffix(QString::fromStdString(firstExtension(filter)));
    // saveNewFile passes false here, so its dialog replaces an existing file without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !askBeforeReplacing);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // Only the first selected path is returned; an empty list or empty first path counts as
    // cancelled.
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    return files.first().toStdString();
}

std::optional<std::string> QtDialogs::openFile(const std::string& title, const std::string& filter,
                                               const std::string& startPath) {
    return fileDialog(false, title, filter, startPath);
}

std::optional<std::string> QtDialogs::saveFile(const std::string& title, const std::string& filter,
                                               const std::string& startPath) {
    return fileDialog(true, title, filter, startPath);
}

std::optional<std::string> QtDialogs::saveNewFile(const std::string& title, const std::string& filter,
                                                  const std::string& startPath) {
    return fileDialog(true, title, filter, startPath, false);
}

std::optional<std::string> QtDialogs::askText(const std::string& prompt, const std::string& title,
                                              const std::string& initial, int maxLength) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString::fromStdString(initial));
    if (maxLength > 0) {
        // The line edit is looked up among the dialog's children to cap typing; if none is found
        // the cap is skipped.
        if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(maxLength);
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QString value = dialog.textValue();
    // The length is cut again after acceptance, so the limit holds even without the cap;
    // "abcdefghij" with maxLength 8 returns "abcdefgh", counted in UTF-16 units.
    if (maxLength > 0 && value.size() > maxLength) value.truncate(maxLength);
    return value.toStdString();
}

}  // namespace quorvane
