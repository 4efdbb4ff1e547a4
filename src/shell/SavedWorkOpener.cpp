/*
 * Runs File > Open. A dialog loop picks a file, its ending chooses the program, and that program's
 * registered check and open callbacks read it. Without any kind registered through setKind, open()
 * does nothing. While the file is read, scope guards set the busy pointer and the
 * opening-saved-work flag, so both are restored on success or on an exception.
 */
#include "shell/SavedWorkOpener.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>

#include "platform/BusyPointer.h"
#include "platform/Dialogs.h"
#include "ui/SessionSettings.h"

namespace quorvane {

namespace {

// Clears the opening-saved-work flag however the opening ends.
class OpeningSavedWork {
public:
    // The flag is set for the guard's lifetime; copying is deleted so the flag is set and cleared
    // exactly once.
    explicit OpeningSavedWork(SessionSettings& settings) : settings_(settings) {
        settings_.openingSavedWork = true;
    }
    ~OpeningSavedWork() { settings_.openingSavedWork = false; }
    OpeningSavedWork(const OpeningSavedWork&) = delete;
    OpeningSavedWork& operator=(const OpeningSavedWork&) = delete;

private:
    SessionSettings& settings_;
};

}  // namespace

SavedWorkOpener::SavedWorkOpener(Dialogs& dialogs, SessionSettings& settings, BusyPointer& busy, Window window)
    : dialogs_(dialogs), settings_(settings), busy_(busy), window_(std::move(window)) {}

void SavedWorkOpener::setKind(Program program, SavedWorkKind kind) {
    kinds_[program] = std::move(kind);
}

Program SavedWorkOpener::programOfFile(const std::string& path) {
    // Only the last four characters count, upper-cased: "Work.Zoe" gives ".ZOE" and the Grapher. A
    // path shorter than four characters is compared whole and gives None.
    std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::toupper(c); });
    if (tail == ".ZOE" || tail == ".EZO") return Program::Grapher;
    if (tail == ".ZOM") return Program::Zoglets;
    return Program::None;
}

void SavedWorkOpener::open() {
    if (kinds_.empty()) return;
    try {
        openFromDialog();
    } catch (const std::exception&) {
        // The pointer and the opening flag are already back to normal.
    }
}

void SavedWorkOpener::openFromDialog() {
    const std::string filter = "Vivadada Derared (*.zoe;*.ezo) and Zoglets (*.zom) (*.zoe *.ezo *.zom)";
    for (;;) {
        const std::optional<std::string> chosen = dialogs_.openFile("Open", filter, settings_.savedWorkPath);
        if (!chosen) return;
        const std::string& path = *chosen;
        // The chosen path is kept even when it is refused, so the next dialog opens there.
        settings_.savedWorkPath = path;

        const Program program = programOfFile(path);
        if (program == Program::None) {
            dialogs_.message("File " + path + " is not saved work.  Try another file.", "File Type Mismatch",
                             DialogButtons::Ok, DialogIcon::Warning);
            continue;
        }
        const auto kind = kinds_.find(program);
        // Saved work of a program that cannot open it in this build ends the command.
        if (kind == kinds_.end() || !kind->second.check || !kind->second.open) return;

        // The switch happens before the check, so a WrongKind or Cancelled answer still leaves
        // that program current.
        if (window_.switchProgram) window_.switchProgram(program);
        const SavedWorkCheck result = kind->second.check(path);
        // WrongKind reopens the dialog, while Cancelled ends the command.
        if (result == SavedWorkCheck::WrongKind) continue;
        if (result == SavedWorkCheck::Cancelled) return;

        // The guards are built only after the check passes, so they cover just the reading of the
        // file.
        BusyScope busy(busy_);
        OpeningSavedWork opening(settings_);
        kind->second.open(path);
        if (window_.opened) window_.opened();
        return;
    }
}

}  // namespace quorvane
