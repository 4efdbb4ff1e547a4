/*
 * Passes each of the shell's commands straight on to the grapher screen it was made for; the
 * screen is its Qt parent, so it is destroyed with the screen.
 */
#include "grapher/GrapherCommands.h"

#include "grapher/EGRectGraph.h"

namespace quorvane {

ScreenCommands* MakeGrapherCommands(EGRectGraph& screen) {
    return new GrapherCommands(screen);
}

GrapherCommands::GrapherCommands(EGRectGraph& screen) : QObject(&screen), screen_(screen) {}

EditMenuStates GrapherCommands::editMenuStates() {
    return screen_.editStates();
}

void GrapherCommands::undo() {
    screen_.undoEdit();
}

void GrapherCommands::editItem(EditItem item) {
    // The shell's EditItem goes to the screen as its underlying number.
    screen_.editItem(static_cast<int>(item));
}

void GrapherCommands::save() {
    screen_.save();
}

void GrapherCommands::showEquations(bool shown) {
    screen_.showEquations(shown);
}

}  // namespace quorvane
