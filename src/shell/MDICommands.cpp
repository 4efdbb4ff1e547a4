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
#include "platform/qt/HourglassPointer.h"
#include "shell/MDI.h"
#include "ui/ScreenCommands.h"

namespace quorvane {

namespace {

// Password and no-echo modes count as masked: any echo mode other than Normal.
bool masksText(const QLineEdit* box) {
    return box->echoMode() != QLineEdit::Normal;
}

}  // namespace

// The four indexed Edit items are cut, copy, paste and delete in that order, so index 0 is Cut and
// index 3 takes the remove state.
void MDI::setEditStates(const EditMenuStates& states) {
    menus_->setEnabled(MenuItemId::EditUndo, states.undo);
    menus_->setEnabled(MenuItemId::EditItem0, states.cut);
    menus_->setEnabled(MenuItemId::EditItem1, states.copy);
    menus_->setEnabled(MenuItemId::EditItem2, states.paste);
    menus_->setEnabled(MenuItemId::EditItem3, states.remove);
}

// Null unless the focused widget inside the active child window is a QLineEdit, and then Edit
// commands go to the screen instead.
QLineEdit* MDI::activeTextBox() const {
    QMdiSubWindow* window = workspace_->activeSubWindow();
    if (!window || !window->widget()) return nullptr;
    return qobject_cast<QLineEdit*>(window->widget()->focusWidget());
}

// Everything starts disabled, so each early return (no active window, a masked box) leaves the
// whole Edit menu off.
void MDI::refreshEditMenu() {
    setEditStates({});
    if (!workspace_->activeSubWindow()) return;
    // A focused text box takes precedence over the screen's own edit target.
    try {
        if (QLineEdit* box = activeTextBox()) {
            if (masksText(box)) return;
            const bool selected = box->hasSelectedText();
            const bool writable = !box->isReadOnly();
            // For a writable box with a selection and an empty clipboard this gives cut, copy and
            // delete on and paste off; Undo is never offered for a text box.
            setEditStates({false, selected && writable, selected,
                           writable && !services_.clipboard.text().empty(), selected && writable});
            return;
        }
        if (editTarget_) {
            setEditStates(editTarget_->editMenuStates());
        }
    } catch (...) {
        // A screen that cannot say what it takes gets no Edit commands.
        setEditStates({});
    }
}

void MDI::refreshFileMenu() {
    // Only ever enables; for other programs, or with no saved work, the item keeps whatever state
    // it already had.
    const Program p = settings_.currentProgram;
    if ((p == Program::None || p == Program::Grapher || p == Program::Zoglets) && !savedWork_->empty())
        menus_->setEnabled(MenuItemId::FileOpen, true);
}

void MDI::routeUndo() {
    // The screen's undo runs only while no text box has focus, matching the disabled Undo state
    // above.
    if (editTarget_ && !activeTextBox()) editTarget_->undo();
}

void MDI::routeEditItem(int index) {
    if (QLineEdit* box = activeTextBox()) {
        // A password box never gives its text away and takes no edits from the menu.
        if (masksText(box)) return;
        const bool writable = !box->isReadOnly();
        // Each case repeats the check that refreshEditMenu used to enable the item, so a shortcut
        // cannot act beyond what the menu shows.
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
        // An index outside the four Edit items does nothing for a text box.
        return;
    }
    if (editTarget_) editTarget_->editItem(static_cast<EditItem>(index));
}

void MDI::routeSave() {
    if (editTarget_) editTarget_->save();
}

void MDI::openSavedWork() {
    savedWork_->open();
}

}  // namespace quorvane
