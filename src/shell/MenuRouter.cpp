/*
 * Builds the menu bar from the menu tables and keeps three lookups: items by typed id together
 * with the choice each stands for, items by object name, and menus by name. Commands are attached
 * with onChosen, and programs register per-item screen openers that open runs under the busy
 * pointer. Check marks are set only through check, which makes an item checkable just while it is
 * checked. Calls with an id that has no item do nothing.
 */
#include "shell/MenuRouter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/BusyPointer.h"
#include "shell/MenuTables.h"

namespace quorvane {

namespace {

// A caption as a menu shows it: "&" marks the access key, "&&" is an ampersand.
QString captionOf(const std::string& caption) {
    // Passed through unchanged: QMenu already reads "&" and "&&" this way.
    return QString::fromStdString(caption);
}

}  // namespace

MenuRouter::MenuRouter(QMenuBar& bar, QObject& context) : context_(context) {
    for (const MenuRow& row : mainMenuTables()) {
        QMenu* m = bar.addMenu(captionOf(row.caption));
        m->setObjectName(QString::fromStdString(row.name));
        m->menuAction()->setVisible(row.visible);
        m->menuAction()->setEnabled(row.enabled);
        menus_.insert(m->objectName(), m);
        for (const MenuItemRow& itemRow : row.items) {
            // Separators get no entry and no id.
            if (itemRow.isSeparator()) {
                m->addSeparator();
                continue;
            }
            QAction* a = m->addAction(captionOf(itemRow.caption));
            a->setObjectName(QString::fromStdString(itemRow.name));
            if (!itemRow.shortcut.empty())
                a->setShortcut(
                    QKeySequence(QString::fromStdString(itemRow.shortcut), QKeySequence::PortableText));
            // Applied before enabled and visible; an unchecked row leaves the item non-checkable.
            check(a, itemRow.checked);
            a->setEnabled(itemRow.enabled);
            a->setVisible(itemRow.visible);
            Entry entry;
            entry.action = a;
            entry.choice.item = itemRow.id;
            entry.choice.number = itemRow.choice;
            entry.choice.section = itemRow.section;
            // A repeated id or name in the tables replaces the earlier entry in these lookups.
            items_[itemRow.id] = entry;
            byName_.insert(a->objectName(), a);
        }
    }
}

QAction* MenuRouter::item(MenuItemId id) const {
    const auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second.action;
}

QAction* MenuRouter::item(const QString& name) const {
    // Item names are searched first, so a menu with the same name as an item is only reachable
    // through menu().
    if (QAction* a = byName_.value(name)) return a;
    if (QMenu* m = menus_.value(name)) return m->menuAction();
    return nullptr;
}

QMenu* MenuRouter::menu(const QString& name) const {
    return menus_.value(name);
}

std::optional<MenuItemId> MenuRouter::idOf(const QString& name) const {
    // A linear scan over every item.
    for (const auto& [id, entry] : items_)
        if (entry.action->objectName() == name) return id;
    return std::nullopt;
}

MenuChoice MenuRouter::choiceOf(MenuItemId id) const {
    const auto it = items_.find(id);
    // An unknown id yields a choice with number 0 and no section.
    return it == items_.end() ? MenuChoice{id, 0, std::nullopt} : it->second.choice;
}

void MenuRouter::onChosen(MenuItemId id, std::function<void()> action) {
    QAction* a = item(id);
    if (!a) return;
    // The receiver is context_, so the connection ends when that object is destroyed.
    QObject::connect(a, &QAction::triggered, &context_, [a, action = std::move(action)] {
        // Qt has just toggled a checkable item, possibly off; this forces it back to checked
        // before the command runs.
        if (a->isCheckable()) check(a, true);
        action();
    });
}

void MenuRouter::setOpener(MenuItemId id, std::function<void(const MenuChoice&)> opener) {
    openers_[id] = std::move(opener);
}

bool MenuRouter::open(MenuItemId chosen, MenuItemId opener, BusyPointer& busy) const {
    const auto it = openers_.find(opener);
    // An empty function counts as nothing registered.
    if (it == openers_.end() || !it->second) return false;
    BusyScope scope(busy);
    // The choice comes from chosen rather than opener, so an item that shares another item's
    // screen still passes its own grid, type or section.
    it->second(choiceOf(chosen));
    return true;
}

void MenuRouter::check(QAction* item, bool on) {
    if (!item) return;
    if (on) {
        // Checkable must come first, because Qt ignores setChecked on an action that is not
        // checkable.
        item->setCheckable(true);
        item->setChecked(true);
    } else {
        // The check is cleared before the item stops being checkable, so no stale check state
        // remains.
        item->setChecked(false);
        item->setCheckable(false);
    }
}

void MenuRouter::setEnabled(MenuItemId id, bool enabled) const {
    if (QAction* a = item(id)) a->setEnabled(enabled);
}

void MenuRouter::setVisible(MenuItemId id, bool visible) const {
    if (QAction* a = item(id)) a->setVisible(visible);
}

}  // namespace quorvane
