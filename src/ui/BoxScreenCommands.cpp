/*
 * Sends the main window's Edit and Save commands to one equation box. Edit commands act only while
 * the box is set up and editable, and the screen's takesEdits hook, when given, agrees.
 */
#include "ui/BoxScreenCommands.h"

#include "entry/EquationBoxWidget.h"

namespace quorvane {

BoxScreenCommands::BoxScreenCommands(QObject& screen, EquationBoxWidget& box, Hooks hooks)
    : QObject(&screen), box_(box), hooks_(std::move(hooks)) {}

bool BoxScreenCommands::active() const {
    // An empty takesEdits hook counts as taking edits.
    return box_.isSetUp() && !box_.isDisplayOnly() && (!hooks_.takesEdits || hooks_.takesEdits());
}

EditMenuStates BoxScreenCommands::editMenuStates() {
    if (!active()) return {};
    // An inactive box, or a box that reports no states, gives the default states.
    if (const std::optional<EditMenuStates> states = box_.box().EditMenuRefresh()) return *states;
    return {};
}

void BoxScreenCommands::undo() {
    if (!active()) return;
    box_.box().Undo();
    if (hooks_.edited) hooks_.edited();
}

void BoxScreenCommands::editItem(EditItem item) {
    if (!active()) return;
    box_.box().EditEntry(item);
    if (hooks_.edited) hooks_.edited();
}

void BoxScreenCommands::save() {
    // Save does not check active(); it runs whenever a save hook is given.
    if (hooks_.save) hooks_.save();
}

}  // namespace quorvane
