// The Edit and File commands of the main window and where they are routed.
#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>

#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "shell/BusyPointer.h"
#include "shell/MDI.h"
#include "shell/ScreenCommands.h"

namespace quorvane {

namespace {

bool masksText(const QLineEdit* box) {
    return box->echoMode() != QLineEdit::Normal;
}

std::string upperExtension(const std::string& path) {
    std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::toupper(c); });
    return tail;
}

// Clears the opening-saved-work flag however the opening ends.
class OpeningSavedWork {
public:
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

void MDI::setEditStates(bool undo, bool cut, bool copy, bool paste, bool remove) {
    menuItem(QStringLiteral("mnuEditUndo"))->setEnabled(undo);
    menuItem(QStringLiteral("mnuEditItem(0)"))->setEnabled(cut);
    menuItem(QStringLiteral("mnuEditItem(1)"))->setEnabled(copy);
    menuItem(QStringLiteral("mnuEditItem(2)"))->setEnabled(paste);
    menuItem(QStringLiteral("mnuEditItem(3)"))->setEnabled(remove);
}

QLineEdit* MDI::activeTextBox() const {
    QMdiSubWindow* window = workspace_->activeSubWindow();
    if (!window || !window->widget()) return nullptr;
    return qobject_cast<QLineEdit*>(window->widget()->focusWidget());
}

void MDI::refreshEditMenu() {
    setEditStates(false, false, false, false, false);
    if (!workspace_->activeSubWindow()) return;
    try {
        if (QLineEdit* box = activeTextBox()) {
            if (masksText(box)) return;
            const bool selected = box->hasSelectedText();
            const bool writable = !box->isReadOnly();
            setEditStates(false, selected && writable, selected,
                          writable && !services_.clipboard.text().empty(), selected && writable);
            return;
        }
        if (editTarget_) {
            const EditMenuStates s = editTarget_->editMenuStates();
            setEditStates(s.undo, s.cut, s.copy, s.paste, s.remove);
        }
    } catch (...) {
        // A screen that cannot say what it takes gets no Edit commands.
        setEditStates(false, false, false, false, false);
    }
}

void MDI::refreshFileMenu() {
    const Program p = settings_.currentProgram;
    if ((p == Program::None || p == Program::Grapher || p == Program::Zoglets) && !savedWorkKinds_.empty())
        menuItem(QStringLiteral("mnuFileOpen"))->setEnabled(true);
}

void MDI::routeUndo() {
    if (editTarget_ && !activeTextBox()) editTarget_->undo();
}

void MDI::routeEditItem(int index) {
    if (QLineEdit* box = activeTextBox()) {
        // A password box never gives its text away and takes no edits from the menu.
        if (masksText(box)) return;
        const bool writable = !box->isReadOnly();
        switch (static_cast<EditItem>(index)) {
            case EditItem::Cut:
                if (!box->hasSelectedText() || !writable) return;
                services_.clipboard.setText(box->selectedText().toStdString());
                box->del();
                return;
            case EditItem::Copy:
                if (box->hasSelectedText()) services_.clipboard.setText(box->selectedText().toStdString());
                return;
            case EditItem::Paste:
                if (writable) box->insert(QString::fromStdString(services_.clipboard.text()));
                return;
            case EditItem::Delete:
                if (box->hasSelectedText() && writable) box->del();
                return;
        }
        return;
    }
    if (editTarget_) editTarget_->editItem(static_cast<EditItem>(index));
}

void MDI::routeSave() {
    if (editTarget_) editTarget_->save();
}

void MDI::openSavedWork() {
    if (savedWorkKinds_.empty()) return;
    try {
        openSavedWorkFromDialog();
    } catch (const std::exception&) {
        // A failure of the dialog or of reading the file ends the command quietly; the pointer and the
        // opening flag are already back to normal.
    }
}

void MDI::openSavedWorkFromDialog() {
    const std::string filter = "Vivadada Derared (*.zoe;*.ezo) and Zoglets (*.zom) (*.zoe *.ezo *.zom)";
    for (;;) {
        const std::optional<std::string> chosen =
            services_.dialogs.openFile("Open", filter, settings_.savedWorkPath);
        if (!chosen) return;
        const std::string& path = *chosen;
        settings_.savedWorkPath = path;

        const std::string extension = upperExtension(path);
        Program program = Program::None;
        if (extension == ".ZOE" || extension == ".EZO")
            program = Program::Grapher;
        else if (extension == ".ZOM")
            program = Program::Zoglets;
        if (program == Program::None) {
            services_.dialogs.message("File " + path + " is not saved work.  Try another file.",
                                      "File Type Mismatch", DialogButtons::Ok, DialogIcon::Warning);
            continue;
        }
        const auto kind = savedWorkKinds_.find(program);
        // Saved work of a program that cannot open it in this build ends the command.
        if (kind == savedWorkKinds_.end() || !kind->second.check || !kind->second.open) return;

        SwitchProgram(program);
        const SavedWorkCheck result = kind->second.check(path);
        if (result == SavedWorkCheck::WrongKind) continue;
        if (result == SavedWorkCheck::Cancelled) return;

        menuItem(QStringLiteral("mnuWindowMenu"))->setVisible(true);
        BusyScope busy;
        OpeningSavedWork opening(settings_);
        kind->second.open(path);
        updateWindowBookkeeping();
        return;
    }
}

}  // namespace quorvane
