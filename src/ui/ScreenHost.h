#pragma once

#include <functional>

#include "ui/MenuItemId.h"
#include "ui/Program.h"
#include "ui/SavedWork.h"
#include "ui/ScreenRole.h"

class QString;
class QWidget;

namespace quorvane {

class BusyPointer;
class SessionSettings;

// The main window as a screen sees it. A program registers its menu items and saved-work readers
// through it, and its screens are hosted, activated and given the busy pointer through it; a screen
// never knows the window class itself.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    // The session-wide state: display, sound, Records files, the random generator.
    virtual SessionSettings& settings() = 0;
    // The hourglass over the whole program.
    virtual BusyPointer& busyPointer() = 0;

    // --- Registration
    // What a menu item opens. The host shows the busy pointer around the call and hands over what the
    // item stands for (grid, practice type, game kind, records section); the opener creates the
    // screen and adds it with addScreen. An item without an opener does nothing.
    virtual void setItemOpener(MenuItemId item, std::function<void(const MenuChoice&)> opener) = 0;
    // How File > "&Open..." opens one program's saved work (Program::Grapher or Program::Zoglets).
    virtual void setSavedWorkKind(Program program, SavedWorkKind kind) = 0;

    // --- Screens
    // Hosts a screen in a new child window, places it, shows and activates it. From then on the role
    // is applied on every activation. The window is deleted when it closes.
    virtual void addScreen(QWidget* screen, const ScreenRole& role) = 0;
    // Changes the role of an open screen; applied at once when it is the active screen.
    virtual void setScreenRole(QWidget* screen, const ScreenRole& role) = 0;
    // Brings forward the open screen with the given object name; false when none is open.
    virtual bool bringForward(const QString& screenName) = 0;
    // The open screen with the given object name, or null.
    virtual QWidget* findScreen(const QString& screenName) const = 0;
    // How many screens are open.
    virtual int openScreenCount() const { return 0; }
    // Brings back the welcome screen (a Records file could not be read).
    virtual void showWelcome() {}

    // --- The Teacher Options menu (its screens set it as access is granted and the file is checked)
    // Usable once access has been granted; the password screens keep it disabled.
    virtual void setTeacherMenuEnabled(bool) {}
    // A read-only Teacher Options Records file: the see-only items instead of the change items.
    virtual void setTeacherReadOnly(bool) {}
    // "Choose a &Records File in your list" and "&Edit or Save your current list of Files" are usable
    // exactly when the working list is not empty.
    virtual void setTeacherListItemsEnabled(bool) {}
    // Unchecks the Teacher Options item checked last.
    virtual void uncheckTeacherItem() {}
    // The last Teacher Options screen has closed: the menu is hidden, disabled and unchecked, and the
    // "Teacher &Options" program item unchecked.
    virtual void closeTeacherMenu() {}
};

}  // namespace quorvane
