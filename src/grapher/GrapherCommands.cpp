#include "grapher/GrapherCommands.h"

#include "grapher/EGRectGraph.h"

namespace quorvane {

ScreenCommands* MakeGrapherCommands(EGRectGraph& screen) {
    return new GrapherCommands(screen);
}

GrapherCommands::GrapherCommands(EGRectGraph& screen) : QObject(&screen), screen_(screen) {}

EditMenuStates GrapherCommands::editMenuStates() {
    const GrapherEditStates s = screen_.editStates();
    return EditMenuStates{s.undo, s.cut, s.copy, s.paste, s.remove};
}

void GrapherCommands::undo() {
    screen_.undoEdit();
}

void GrapherCommands::editItem(EditItem item) {
    screen_.editItem(static_cast<int>(item));
}

void GrapherCommands::save() {
    screen_.save();
}

void GrapherCommands::showEquations(bool shown) {
    screen_.showEquations(shown);
}

}  // namespace quorvane
