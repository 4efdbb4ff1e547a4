#include "shell/frmHello.h"

namespace quorvane {

QString frmHello::hintText() {
    return QStringLiteral("Select from the Programs menu at the top of the screen.");
}

frmHello::frmHello(const SessionSettings& settings, QWidget* parent)
    : PictureScreen(settings, QStringLiteral("Quorvane"), TitleArt::Suite, QStringLiteral("lblHello"),
                    hintText(), parent) {
    setObjectName(QStringLiteral("frmHello"));
    setWindowTitle(QStringLiteral("Welcome"));
}

}  // namespace quorvane
