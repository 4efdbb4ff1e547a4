#include "shell/frmHello.h"

#include "shell/StartUpRecords.h"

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

bool frmHello::loadRecords(RecordsAccess& access, BusyPointer& busy, const StartUpCommand& command,
                           SessionRecords& records) {
    // Nothing of the screen is touched from here on: its messages are modal and the screen may be
    // closed meanwhile.
    return loadStartUpRecords(access, busy, command, records);
}

}  // namespace quorvane
