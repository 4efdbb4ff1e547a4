#pragma once

#include <QObject>

#include "ui/ScreenCommands.h"

namespace quorvane {

class EGRectGraph;

// Makes the commands object of a screen; it is a child of the screen and goes with it. (Kept apart
// from the screen's own files: the shell's EditItem and the equation box's EditItem cannot meet in
// one file.)
ScreenCommands* MakeGrapherCommands(EGRectGraph& screen);

// The main window's Edit, File Save and Show/Hide Equations commands as the grapher screen takes
// them. It lives as a child of its screen, so it goes with it.
class GrapherCommands : public QObject, public ScreenCommands {
    Q_OBJECT

public:
    explicit GrapherCommands(EGRectGraph& screen);

    EditMenuStates editMenuStates() override;
    void undo() override;
    void editItem(EditItem item) override;
    void save() override;
    void showEquations(bool shown) override;

private:
    EGRectGraph& screen_;
};

}  // namespace quorvane
