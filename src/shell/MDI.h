#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <string>

#include "shell/DisplayMetrics.h"
#include "shell/Program.h"
#include "shell/ScreenRole.h"
#include "shell/SessionSettings.h"
#include "shell/StartUpCommand.h"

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

// What a program's saved-work reader makes of a chosen file.
enum class SavedWorkCheck { Accepted, WrongKind, Cancelled };

// How File > "&Open..." opens saved work of one program.
struct SavedWorkKind {
    // Reads the chosen file and says whether it holds this program's saved work. On WrongKind it has
    // already told the student so, and the file dialog comes back; on Cancelled the command ends.
    std::function<SavedWorkCheck(const std::string& path)> check;
    // Opens the window for the file just accepted; settings().openingSavedWork is set meanwhile.
    std::function<void(const std::string& path)> open;
};

// The main window "Quorvane": the menu bar, the multiple-document workspace with every screen in
// it, the activation protocol by which screens switch the program menus, and the routing of the
// Edit and File commands to the active screen.
class MDI : public QMainWindow {
    Q_OBJECT

public:
    MDI(ShellServices services, const DisplayMetrics& display, QWidget* parent = nullptr);
    ~MDI() override;

    SessionSettings& settings() { return settings_; }
    const SessionSettings& settings() const { return settings_; }
    QMdiArea* workspace() const { return workspace_; }

    // The last step of the main window's Load: the welcome screen, whose Load checks the default
    // Records file beside the program, reads the Records and List files named on the command line,
    // sets the sound items and takes the start-up Records context. False when start-up failed: its
    // message has been shown and the program is to end.
    bool start(const StartUpCommand& command);

    // --- Menu items
    // The item or menu with the given object name ("mnuFileOpen", "mnuEGGrid(1)", "mnuEdit"), or null.
    QAction* menuItem(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // What an item opens. The main window first hands the item's choice to the settings (grid, level,
    // game kind, practice type, records section) and shows the busy pointer around the call; the
    // callback creates the screen and adds it with addScreen. An item without a callback does nothing.
    void setItemOpener(const QString& itemName, std::function<void()> opener);
    // Runs whenever a program is chosen in the Programs menu, after the games' Records context has gone
    // back to the one taken at start-up and before the menus switch.
    void setBeforeProgramChosen(std::function<void(Program)> hook);
    // How File > "&Open..." opens one program's saved work (Program::Grapher or Program::Zoglets).
    void setSavedWorkKind(Program program, SavedWorkKind kind);

    // --- Screens
    // Hosts a screen in a new child window, places it (PlaceScreen), shows and activates it. From then
    // on the role is applied on every activation. The window is deleted when it closes.
    QMdiSubWindow* addScreen(QWidget* screen, const ScreenRole& role);
    // Changes the role of an open screen; applied at once when it is the active screen.
    void setScreenRole(QWidget* screen, const ScreenRole& role);
    // Brings forward the open screen with the given object name; false when none is open.
    bool bringForward(const QString& screenName);
    // The open screen with the given object name, or null.
    QWidget* findScreen(const QString& screenName) const;
    // The active screen (the content of the active child window), or null.
    QWidget* activeScreen() const;
    int openScreenCount() const { return static_cast<int>(roles_.size()); }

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
    void setTeacherMenuEnabled(bool enabled);
    // A read-only Teacher Options Records file: see-only items instead of the change items.
    void setTeacherReadOnly(bool readOnly);

    // --- Commands (what the menu items do)
    void refreshEditMenu();
    void refreshFileMenu();
    void chooseProgram(Program program);
    void showAbout();
    void openSavedWork();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void connectItems();
    void onItem(QAction* item, const std::function<void()>& action);
    void runOpener(const QString& itemName);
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
    void openSavedWorkFromDialog();

    void onSubWindowActivated(QMdiSubWindow* window);
    void applyRole(ScreenWindow* window);
    void forgetScreen(QObject* window);
    void updateWindowBookkeeping();
    QLineEdit* activeTextBox() const;
    bool savedWorkOpenable(Program program) const;
    void setEditStates(bool undo, bool cut, bool copy, bool paste, bool remove);

    SessionSettings settings_;
    ShellServices services_;
    QMdiArea* workspace_ = nullptr;
    QHash<QString, QAction*> items_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, std::function<void()>> openers_;
    std::map<Program, SavedWorkKind> savedWorkKinds_;
    std::function<void(Program)> beforeProgramChosen_;
    std::map<QObject*, ScreenRole> roles_;
    ScreenWindow* active_ = nullptr;
    ScreenCommands* editTarget_ = nullptr;
    QAction* checkedTOItem_ = nullptr;
    bool normalSizeGiven_ = false;
};

}  // namespace quorvane
