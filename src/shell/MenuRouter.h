#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <optional>

#include "ui/MenuItemId.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace quorvane {

class BusyPointer;

// The main window's menus built from the menu tables, their items by typed id, and what each item
// runs: a command of the main window, or the opener a program registered for it.
class MenuRouter {
public:
    // Builds every menu of the tables into the bar; the item signals are connected in context.
    MenuRouter(QMenuBar& bar, QObject& context);

    QAction* item(MenuItemId id) const;
    // An item or a menu's own action by object name ("mnuFileOpen", "mnuEdit"), or null.
    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;
    std::optional<MenuItemId> idOf(const QString& name) const;
    // What the item stands for (its grid, type, game kind or records section).
    MenuChoice choiceOf(MenuItemId id) const;

    // Runs the action when the item is chosen. Qt's own toggling of a checked item is undone first:
    // here the commands alone set the checks.
    void onChosen(MenuItemId id, std::function<void()> action);

    // The screen an item opens, registered by its program.
    void setOpener(MenuItemId id, std::function<void(const MenuChoice&)> opener);
    // Runs the opener of `opener` (the item itself, or the one whose screen it shares) with the
    // choice of `chosen`, under the busy pointer. False when nothing is registered.
    bool open(MenuItemId chosen, MenuItemId opener, BusyPointer& busy) const;

    // An item shows a check mark only while it is checked; unchecked items show no empty box either.
    static void check(QAction* item, bool on);
    void check(MenuItemId id, bool on) const { check(item(id), on); }
    void setEnabled(MenuItemId id, bool enabled) const;
    void setVisible(MenuItemId id, bool visible) const;

private:
    struct Entry {
        QAction* action = nullptr;
        MenuChoice choice;
    };

    QObject& context_;
    std::map<MenuItemId, Entry> items_;
    QHash<QString, QAction*> byName_;
    QHash<QString, QMenu*> menus_;
    std::map<MenuItemId, std::function<void(const MenuChoice&)>> openers_;
};

}  // namespace quorvane
