#pragma once

#include <QObject>
#include <functional>

#include "ui/ScreenCommands.h"

namespace quorvane {

class EquationBoxWidget;

// The main window's Edit and File Save commands for a screen whose only editable thing is its
// equation box (the practice, the games). It lives as a child of the screen and goes with it.
class BoxScreenCommands : public QObject, public ScreenCommands {
public:
    struct Hooks {
        // File > "&Save..." (the Zoglets game); nothing when empty.
        std::function<void()> save;
        // After an edit or an undo changed the box (the screen updates its buttons).
        std::function<void()> edited;
        // False while the screen takes no edits (a game that is over, a dialog step).
        std::function<bool()> takesEdits;
    };

    BoxScreenCommands(QObject& screen, EquationBoxWidget& box, Hooks hooks = {});

    EditMenuStates editMenuStates() override;
    void undo() override;
    void editItem(EditItem item) override;
    void save() override;

private:
    bool active() const;

    EquationBoxWidget& box_;
    Hooks hooks_;
};

}  // namespace quorvane
