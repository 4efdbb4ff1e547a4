/*
 * Builds the modal About dialog: an intro line, one bold, plain-text label per program name
 * indented 28 pixels, the version line and a default OK button that accepts. Showing it sets the
 * hourglass pointer back to idle. Once the dialog has been the active window, losing activation
 * while still visible rejects it.
 */
#include "shell/frmAbout.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/HourglassPointer.h"

namespace quorvane {

QString frmAbout::versionText() {
    // The pieces join to "This is version 3.5".
    return QStringLiteral("This is version") + QStringLiteral(" 3") + QStringLiteral(".") +
           QStringLiteral("5");
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setProperty("tag", QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Quorvane"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 14);
    layout->setSpacing(6);

    auto* intro = new QLabel(QStringLiteral("Quorvane is a package of four programs:"), this);
    intro->setObjectName(QStringLiteral("lblPackage"));
    layout->addWidget(intro);

    const QString names[] = {QStringLiteral("Vivadada Derared"), QStringLiteral("Duvadi & Duvidedev Ivurud"),
                             QStringLiteral("Zoglets"), QStringLiteral("Tracker")};
    int index = 0;
    for (const QString& name : names) {
        auto* label = new QLabel(name, this);
        // Labels are named lblProgram0 to lblProgram3 in array order.
        label->setObjectName(QStringLiteral("lblProgram%1").arg(index++));
        // Plain text stops a name such as the one with an ampersand from being read as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setContentsMargins(28, 0, 0, 0);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        layout->addWidget(label);
    }
    layout->addSpacing(10);

    auto* version = new QLabel(versionText(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    layout->addWidget(version);
    layout->addSpacing(6);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The main window shows the hourglass while the box loads.
    HourglassPointer().showIdle();
}

void frmAbout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    // wasActive_ keeps activation changes that come before the dialog first became active from
    // closing it, and a dialog that is already hidden is not rejected.
    if (isActiveWindow())
        wasActive_ = true;
    else if (wasActive_ && isVisible())
        reject();
}

}  // namespace quorvane
