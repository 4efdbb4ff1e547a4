#pragma once

#include <functional>
#include <map>
#include <string>

#include "ui/Program.h"
#include "ui/SavedWork.h"

namespace quorvane {

class BusyPointer;
class Dialogs;
class SessionSettings;

// File > "&Open...": the file dialog, the kinds of saved work by their file endings, and the
// reader each program registered for its kind.
class SavedWorkOpener {
public:
    // What the opener asks of the main window around it.
    struct Window {
        // The program whose saved work is being opened becomes the current one.
        std::function<void(Program)> switchProgram;
        // After a window was opened for the file (the Window menu and Close).
        std::function<void()> opened;
    };

    SavedWorkOpener(Dialogs& dialogs, SessionSettings& settings, BusyPointer& busy, Window window);

    void setKind(Program program, SavedWorkKind kind);
    bool empty() const { return kinds_.empty(); }

    // The dialog until a file is opened, refused for good or the dialog cancelled. A failure of the
    // dialog or of reading the file ends the command quietly.
    void open();

    // The program whose saved work a file name holds (".zoe" and ".ezo" the Grapher, ".zom" Zoglets),
    // by its ending in any case; None for anything else.
    static Program programOfFile(const std::string& path);

private:
    void openFromDialog();

    Dialogs& dialogs_;
    SessionSettings& settings_;
    BusyPointer& busy_;
    Window window_;
    std::map<Program, SavedWorkKind> kinds_;
};

}  // namespace quorvane
