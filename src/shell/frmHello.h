#pragma once

#include "shell/PictureScreen.h"
#include "shell/StartUpCommand.h"

namespace quorvane {

class BusyPointer;
class RecordsAccess;
class SessionRecords;

// The welcome screen: the suite's title picture and where to begin. The main window opens it at
// start and closes it as soon as another screen becomes active.
class frmHello : public PictureScreen {
    Q_OBJECT

public:
    explicit frmHello(const SessionSettings& settings, QWidget* parent = nullptr);

    static QString hintText();

    // The rest of the Load once the screen shows: the default Records file beside the program, the
    // Records and List files on the command line and the start-up Records context. False when the
    // program is to end after the message it has shown.
    bool loadRecords(RecordsAccess& access, BusyPointer& busy, const StartUpCommand& command,
                     SessionRecords& records);
};

}  // namespace quorvane
