#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/EditMenuStates.h"
#include "platform/qt/HourglassPointer.h"
#include "shell/MenuRouter.h"
#include "shell/SavedWorkOpener.h"
#include "shell/StartUpCommand.h"
#include "ui/DisplayMetrics.h"
#include "ui/Program.h"
#include "ui/ScreenHost.h"
#include "ui/ScreenRole.h"
#include "ui/SessionSettings.h"

class QAction;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace quorvane {

class Clipboard;
class Clock;
class Dialogs;
class FileSystem;
class ScreenCommands;
class ScreenWindow;

// The platform services the main window itself uses.
struct ShellServices {
    Clipboard& clipboard;
    Dialogs& dialogs;
    FileSystem& files;  // the Records files and List files of start-up
    Clock& clock;       // seeds the session's random generator; the waits for a locked file
};

// The main window "Quorvane": the multiple-document workspace with every screen in it, the
// activation protocol by which screens switch the program menus, and the routing of the Edit and
// File commands to the active screen. Its menus are the MenuRouter's; File > "&Open..." is the
// SavedWorkOpener's. Programs and screens see it only as their ScreenHost.
class MDI : public QMainWindow, public ScreenHost {
    Q_OBJECT

public:
    MDI(ShellServices services, const DisplayMetrics& display, QWidget* parent = nullptr);
    ~MDI() override;

    SessionSettings& settings() override { return settings_; }
    const SessionSettings& settings() const { return settings_; }
    BusyPointer& busyPointer() override { return hourglass_; }
    QMdiArea* workspace() const { return workspace_; }

    // The last step of the main window's Load: the welcome screen, whose Load checks the default
    // Records file beside the program, reads the Records and List files named on the command line,
    // sets the sound items and takes the start-up Records context. False when start-up failed: its
    // message has been shown and the program is to end.
    bool start(const StartUpCommand& command);

    // --- Menu items
    // The item or menu with the given object name ("mnuFileOpen", "mnuEGGrid(1)", "mnuEdit"), or null.
    QAction* menuItem(const QString& name) const;
    QAction* menuItem(MenuItemId id) const;
    QMenu* menu(const QString& name) const;
    MenuRouter& menus() { return *menus_; }
    void setItemOpener(MenuItemId item, std::function<void(const MenuChoice&)> opener) override;
    // Runs whenever a program is chosen in the Programs menu, after the games' Records context has gone
    // back to the one taken at start-up and before the menus switch.
    void setBeforeProgramChosen(std::function<void(Program)> hook);
    void setSavedWorkKind(Program program, SavedWorkKind kind) override;

    // --- Screens
    void addScreen(QWidget* screen, const ScreenRole& role) override;
    void setScreenRole(QWidget* screen, const ScreenRole& role) override;
    bool bringForward(const QString& screenName) override;
    QWidget* findScreen(const QString& screenName) const override;
    // The active screen (the content of the active child window), or null.
    QWidget* activeScreen() const;
    int openScreenCount() const override { return static_cast<int>(roles_.size()); }
    void showWelcome() override;

    // --- Activation protocol (applied from each screen's role; public for screens that register themselves)
    void ActivateScreen(Program program, QAction* menuItem, ScreenCommands* takesEdits);
    void DeactivateScreen(QAction* menuItem);
    // Window bookkeeping when a screen closes; openBefore counts the open screens with the closing one.
    void ScreenClosed(int openBefore);
    void SwitchProgram(Program program);

    // --- Start-up and Teacher Options settings of the menus
    // A group of Records files is in use: the games' records items offer "Your Group" and "Other Groups".
    void setGroupsInUse(bool inUse);
    // The sound items of the Zoglets menu from the games' Records file.
    void setSoundItems(bool soundOff, bool soundLocked);
    // The Teacher Options menu is usable once access has been granted.
    void setTeacherMenuEnabled(bool enabled) override;
    // A read-only Teacher Options Records file: see-only items instead of the change items.
    void setTeacherReadOnly(bool readOnly) override;
    void setTeacherListItemsEnabled(bool enabled) override;
    void uncheckTeacherItem() override;
    void closeTeacherMenu() override;

    // --- Commands (what the menu items do)
    void refreshEditMenu();
    void refreshFileMenu();
    void chooseProgram(Program program);
    void showAbout();
    void openSavedWork();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void connectItems();
    void runOpener(MenuItemId chosen, MenuItemId opener);
    void openTitleScreen(Program program);
    void restoreRecordsContext(Program program);
    void applyRecordsContext();
    void checkTeacherItem(QAction* item);
    void chooseShowEquations(bool shown);
    void chooseSound(bool on);
    void routeUndo();
    void routeEditItem(int index);
    void routeSave();
    void closeActiveScreen();
    void exitProgram();
    void fillWindowMenu();

    void onSubWindowActivated(QMdiSubWindow* window);
    void applyRole(ScreenWindow* window);
    void forgetScreen(QObject* window);
    void updateWindowBookkeeping();
    QLineEdit* activeTextBox() const;
    void setEditStates(const EditMenuStates& states);

    SessionSettings settings_;
    ShellServices services_;
    QMdiArea* workspace_ = nullptr;
    HourglassPointer hourglass_;
    std::unique_ptr<MenuRouter> menus_;
    std::unique_ptr<SavedWorkOpener> savedWork_;
    std::function<void(Program)> beforeProgramChosen_;
    std::map<QObject*, ScreenRole> roles_;
    ScreenWindow* active_ = nullptr;
    ScreenCommands* editTarget_ = nullptr;
    QAction* checkedTOItem_ = nullptr;
    bool normalSizeGiven_ = false;
};

}  // namespace quorvane
