/*
 * Holds the main window of the shell. Each screen lives in a ScreenWindow inside a QMdiArea, and
 * roles_ maps each window to its ScreenRole. Menu items go through a MenuRouter to openers,
 * program switches and settings. When a window is activated, the previous one is deactivated, and
 * ActivateScreen sets the program menu, File Open and Save, and the edit target from the new
 * window's role; title and welcome screens then close. active_ and editTarget_ name the active
 * window and its command target, and they are cleared when that window deactivates or closes. The
 * focused widget is watched so that File and Edit shortcut keys see fresh item states. The Records
 * context from start-up sets the sound and group items.
 */
#include "shell/MDI.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "platform/Clock.h"
#include "records/RecordsAccess.h"
#include "platform/qt/HourglassPointer.h"
#include "platform/qt/HourglassPointer.h"
#include "shell/MenuTables.h"
#include "ui/ScreenCommands.h"
#include "shell/ScreenPlacement.h"
#include "shell/ScreenWindow.h"
#include "ui/SeededRandom.h"
#include "shell/TitleScreen.h"
#include "shell/frmAbout.h"
#include "shell/frmHello.h"

namespace quorvane {

namespace {

// The menu entries of one program. namesOf finds them by Program.
struct ProgramNames {
    Program program;
    MenuItemId item;                          // its Programs menu item
    const char* menu;                         // its own menu
    std::optional<MenuItemId> howToWrite;     // its "How to Write Equations" item; none for Teacher Options
};

const ProgramNames kPrograms[] = {
    {Program::Grapher, MenuItemId::PEG, "mnuEGMenu", MenuItemId::EGHowtoWrite},
    {Program::Practice, MenuItemId::PLQ, "mnuLQMenu", MenuItemId::LQHowtoWrite},
    {Program::Zoglets, MenuItemId::PZO, "mnuZOMenu", MenuItemId::ZOHowtoWrite},
    {Program::Tracker, MenuItemId::PTR, "mnuTRMenu", MenuItemId::TRHowtoWrite},
    {Program::TeacherOptions, MenuItemId::PTO, "mnuTOMenu", std::nullopt},
};

// Items that open what another item opens, and the item whose opener they run.
struct SharedOpener {
    MenuItemId item;
    MenuItemId opener;
};

// Each "Your" records item runs the opener of the plain records item. runOpener still receives the
// chosen item, so the router looks up the choice of the item the user picked.
const SharedOpener kSharedOpeners[] = {
    {MenuItemId::ZONoviceRecsYour, MenuItemId::ZONoviceRecs},
    {MenuItemId::ZOExpertRecsYour, MenuItemId::ZOExpertRecs},
    {MenuItemId::TRNoviceRecsYour, MenuItemId::TRNoviceRecs},
    {MenuItemId::TRExpertRecsYour, MenuItemId::TRExpertRecs},
};

// Items that run their own opener: the screens of the program menus.
const MenuItemId kOpeningItems[] = {
    MenuItemId::EGHowtoWrite, MenuItemId::EGInstruct, MenuItemId::EGGrid0, MenuItemId::EGGrid1,
    MenuItemId::EGGrid2, MenuItemId::LQHowtoWrite, MenuItemId::LQSeeInstructions, MenuItemId::LQPractice0,
    MenuItemId::LQPractice1, MenuItemId::LQPractice2, MenuItemId::LQPractice3, MenuItemId::LQPractice4,
    MenuItemId::LQMixedGraphs, MenuItemId::ZOHowtoWrite, MenuItemId::ZONoviceRules,
    MenuItemId::ZONoviceStart, MenuItemId::ZONoviceRecs, MenuItemId::ZONoviceRecsOthers,
    MenuItemId::ZOExpertRules, MenuItemId::ZOExpertStart, MenuItemId::ZOExpertRecs,
    MenuItemId::ZOExpertRecsOthers, MenuItemId::TRHowtoWrite, MenuItemId::TRSeeInstructions,
    MenuItemId::TRPractice, MenuItemId::TRNoviceStart, MenuItemId::TRNoviceRecs,
    MenuItemId::TRNoviceRecsOthers, MenuItemId::TRExpertStart, MenuItemId::TRExpertRecs,
    MenuItemId::TRExpertRecsOthers,
};

// Linear search; returns nullptr for Program::None or any program not in kPrograms.
const ProgramNames* namesOf(Program program) {
    for (const auto& names : kPrograms)
        if (names.program == program) return &names;
    return nullptr;
}

void check(QAction* item, bool on) {
    MenuRouter::check(item, on);
}

// A window title as a menu item shows it: an "&" in it is text, not an access key.
QString menuText(QString title) {
    // For example, "Tom & Ann" becomes "Tom && Ann", so the menu shows the "&" instead of
    // underlining a letter.
    return title.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The key CentreOnce uses for this kind of screen: the screen's objectName when it has one, else
// its class name, and an empty string when there is no widget.
std::string screenKind(const QMdiSubWindow* window) {
    const QWidget* screen = window->widget();
    if (!screen) return {};
    if (!screen->objectName().isEmpty()) return screen->objectName().toStdString();
    return screen->metaObject()->className();
}

}  // namespace

MDI::MDI(ShellServices services, const DisplayMetrics& display, QWidget* parent)
    : QMainWindow(parent), settings_(display), services_(services) {
    setObjectName(QStringLiteral("MDI"));
    setWindowTitle(QStringLiteral("Quorvane"));

    workspace_ = new QMdiArea(this);
    workspace_->setObjectName(QStringLiteral("workspace"));
    // Closing a window gives the activation back to the one active before it.
    workspace_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(workspace_);

    buildMenus();
    connectItems();
    connect(workspace_, &QMdiArea::subWindowActivated, this, &MDI::onSubWindowActivated);
    // Shortcut keys of the File and Edit items must see the states the menus would show when opened:
    // the widget with the keyboard focus in this window is watched for them, and no other.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // The filter moves with the focus, so at most one widget of this window is watched.
        // Widgets in other top-level windows, such as dialogs, are not watched.
        if (old) old->removeEventFilter(this);
        if (now && now->window() == this) now->installEventFilter(this);
    });
    // focusChanged reports only later changes, so a widget that already has the focus gets the
    // filter here.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this)
        focus->installEventFilter(this);

    // The sound items start from settings_.soundOn and unlocked, until a Records context replaces
    // them.
    setSoundItems(!settings_.soundOn, false);
    // A new sequence of boards and targets every run.
    settings_.setRandom(
        std::make_unique<SeededRandom>(static_cast<std::uint64_t>(services_.clock.millisecondsSinceEpoch())));
}

MDI::~MDI() {
    // Stops the focus lambda first, so no new filter is installed while the window is being torn
    // down.
    QObject::disconnect(qApp, nullptr, this, nullptr);
    if (QWidget* focus = QApplication::focusWidget()) focus->removeEventFilter(this);
    // The child windows go with the workspace after this destructor has run; their signals must not
    // reach it any more.
    QObject::disconnect(workspace_, nullptr, this, nullptr);
    for (auto& [window, role] : roles_)
        QObject::disconnect(window, nullptr, this, nullptr);
    // The pointers below would name windows that no longer report to this object.
    roles_.clear();
    active_ = nullptr;
    editTarget_ = nullptr;
}

bool MDI::start(const StartUpCommand& command) {
    // The hourglass stays up for the welcome screen and the Records load, and goes away on either
    // return.
    BusyScope busy(hourglass_);
    ScreenRole role;
    role.closesWhenAnotherActivates = true;
    role.maximised = settings_.smallDisplay();
    auto* hello = new frmHello(settings_);
    addScreen(hello, role);

    RecordsAccess access(services_.files, services_.clock, services_.dialogs, hourglass_);
    // If the records do not load, false is returned, the welcome screen stays and the menus keep
    // their start-up state.
    if (!hello->loadRecords(access, hourglass_, command, settings_.records)) return false;
    applyRecordsContext();
    return true;
}

void MDI::restoreRecordsContext(Program program) {
    SessionRecords& records = settings_.records;
    records.restoreStartUpContext();
    // Teacher Options enters its own context on top of the restored start-up one.
    if (program == Program::TeacherOptions) records.enterTeacherOptions();
    // Until start-up has taken its context the menus keep what they were given.
    if (records.started()) applyRecordsContext();
}

void MDI::applyRecordsContext() {
    const RecordsContext& context = settings_.records.games;
    setSoundItems(context.gamesFile.sound.soundOff, context.gamesFile.sound.soundLocked);
    setGroupsInUse(context.groupsInUse);
}

// ---------------------------------------------------------------- menus

void MDI::buildMenus() {
    // Every menu lookup below goes through menus_, so it must exist before the connections are
    // made.
    menus_ = std::make_unique<MenuRouter>(*menuBar(), *this);
    connect(menu(QStringLiteral("mnuFile")), &QMenu::aboutToShow, this, &MDI::refreshFileMenu);
    connect(menu(QStringLiteral("mnuEdit")), &QMenu::aboutToShow, this, &MDI::refreshEditMenu);
    connect(menu(QStringLiteral("mnuWindowMenu")), &QMenu::aboutToShow, this, &MDI::fillWindowMenu);
    // After a menu closes, keys go to the active screen again, however the menu was left.
    for (QMenu* m : menuBar()->findChildren<QMenu*>())
        connect(m, &QMenu::aboutToHide, this, [this] {
            // Deferred to the next event loop pass, so the check runs after the menu has hidden
            // and focus has settled. Nothing happens while another popup is open, and the focus
            // moves only when the menu bar holds it or no widget does.
            QTimer::singleShot(0, this, [this] {
                if (!active_ || !active_->widget() || QApplication::activePopupWidget()) return;
                if (menuBar()->hasFocus() || !QApplication::focusWidget()) {
                    QWidget* screen = active_->widget();
                    QWidget* focus = screen->focusWidget();
                    (focus ? focus : screen)->setFocus(Qt::OtherFocusReason);
                }
            });
        });

    // Saved work is opened through these callbacks: the program is switched, then the Window menu
    // is shown and the File Close state is updated.
    SavedWorkOpener::Window window;
    window.switchProgram = [this](Program program) { SwitchProgram(program); };
    window.opened = [this] {
        menuItem(QStringLiteral("mnuWindowMenu"))->setVisible(true);
        updateWindowBookkeeping();
    };
    savedWork_ = std::make_unique<SavedWorkOpener>(services_.dialogs, settings_, hourglass_, window);
}

void MDI::connectItems() {
    MenuRouter& m = *menus_;
    m.onChosen(MenuItemId::FileOpen, [this] { openSavedWork(); });
    m.onChosen(MenuItemId::FileSave, [this] { routeSave(); });
    m.onChosen(MenuItemId::FileClose, [this] { closeActiveScreen(); });
    m.onChosen(MenuItemId::FileExit, [this] { exitProgram(); });

    m.onChosen(MenuItemId::EditUndo, [this] { routeUndo(); });
    const MenuItemId editItems[] = {MenuItemId::EditItem0, MenuItemId::EditItem1, MenuItemId::EditItem2,
                                    MenuItemId::EditItem3};
    // Each Edit item passes its own index, 0 to 3, to routeEditItem.
    for (int i = 0; i < 4; ++i)
        m.onChosen(editItems[i], [this, i] { routeEditItem(i); });

    for (const ProgramNames& names : kPrograms)
        m.onChosen(names.item, [this, program = names.program] { chooseProgram(program); });
    m.onChosen(MenuItemId::About, [this] { showAbout(); });

    m.onChosen(MenuItemId::EGShowEq, [this] { chooseShowEquations(true); });
    m.onChosen(MenuItemId::EGHideEq, [this] { chooseShowEquations(false); });
    m.onChosen(MenuItemId::ZOSoundOn, [this] { chooseSound(true); });
    m.onChosen(MenuItemId::ZOSoundOff, [this] { chooseSound(false); });

    for (MenuItemId id : kOpeningItems)
        m.onChosen(id, [this, id] { runOpener(id, id); });
    for (const SharedOpener& shared : kSharedOpeners)
        m.onChosen(shared.item, [this, shared] { runOpener(shared.item, shared.opener); });

    // Teacher Options: every item becomes the checked one before it opens its screen.
    const QMenu* teacher = menu(QStringLiteral("mnuTOMenu"));
    // Separators and actions whose objectName the router does not know get no handler.
    for (QAction* item : teacher->actions()) {
        if (item->isSeparator()) continue;
        const std::optional<MenuItemId> id = m.idOf(item->objectName());
        if (!id) continue;
        m.onChosen(*id, [this, item, id = *id] {
            checkTeacherItem(item);
            runOpener(id, id);
        });
    }
}

QAction* MDI::menuItem(const QString& name) const {
    return menus_->item(name);
}

QAction* MDI::menuItem(MenuItemId id) const {
    return menus_->item(id);
}

QMenu* MDI::menu(const QString& name) const {
    return menus_->menu(name);
}

void MDI::setItemOpener(MenuItemId item, std::function<void(const MenuChoice&)> opener) {
    menus_->setOpener(item, std::move(opener));
}

void MDI::setBeforeProgramChosen(std::function<void(Program)> hook) {
    beforeProgramChosen_ = std::move(hook);
}

void MDI::setSavedWorkKind(Program program, SavedWorkKind kind) {
    savedWork_->setKind(program, std::move(kind));
}

void MDI::runOpener(MenuItemId chosen, MenuItemId opener) {
    // The records items show the games' Records file ("Other Groups" lets its screen choose another).
    if (menus_->choiceOf(chosen).section) settings_.records.showGamesFile();
    // The window bookkeeping is updated only when the opener reports that it opened something.
    if (menus_->open(chosen, opener, hourglass_)) updateWindowBookkeeping();
}

void MDI::checkTeacherItem(QAction* item) {
    // The previous item may be null when no Teacher item has been checked yet.
    check(checkedTOItem_, false);
    check(item, true);
    checkedTOItem_ = item;
}

void MDI::chooseProgram(Program program) {
    if (program == Program::None) return;
    // The order matters: the Records context is restored before the hook and the menu switch run.
    // Teacher Options then opens through its own opener with no Teacher item checked, and the
    // other programs get their title screen.
    restoreRecordsContext(program);
    if (beforeProgramChosen_) beforeProgramChosen_(program);
    SwitchProgram(program);
    if (program == Program::TeacherOptions) {
        check(checkedTOItem_, false);
        runOpener(MenuItemId::PTO, MenuItemId::PTO);
        return;
    }
    openTitleScreen(program);
}

void MDI::openTitleScreen(Program program) {
    // An open title screen is brought forward instead of being opened a second time.
    if (bringForward(TitleScreen::screenName(program))) return;
    auto* screen = new TitleScreen(program, settings_);
    ScreenRole role;
    role.program = program;
    role.menuItem = namesOf(program)->item;
    role.closesWhenAnotherActivates = true;
    // The Zoglets title screen gets a title bar without the system buttons.
    role.controlBox = program != Program::Zoglets;
    addScreen(screen, role);
    screen->setFocus();
}

void MDI::chooseShowEquations(bool shown) {
    settings_.showEquations = shown;
    check(menuItem(MenuItemId::EGShowEq), shown);
    check(menuItem(MenuItemId::EGHideEq), !shown);
    // An open editable screen follows the choice at once.
    if (editTarget_) editTarget_->showEquations(shown);
}

void MDI::chooseSound(bool on) {
    settings_.soundOn = on;
    check(menuItem(MenuItemId::ZOSoundOn), on);
    check(menuItem(MenuItemId::ZOSoundOff), !on);
}

void MDI::setGroupsInUse(bool inUse) {
    settings_.groupsInUse = inUse;
    struct GroupItems {
        // The plain item is shown when no groups are in use. The "Your" and "Others" pair replace
        // it when groups are in use.
        MenuItemId plain, your, others;
    };
    const GroupItems groups[] = {
        {MenuItemId::ZONoviceRecs, MenuItemId::ZONoviceRecsYour, MenuItemId::ZONoviceRecsOthers},
        {MenuItemId::ZOExpertRecs, MenuItemId::ZOExpertRecsYour, MenuItemId::ZOExpertRecsOthers},
        {MenuItemId::TRNoviceRecs, MenuItemId::TRNoviceRecsYour, MenuItemId::TRNoviceRecsOthers},
        {MenuItemId::TRExpertRecs, MenuItemId::TRExpertRecsYour, MenuItemId::TRExpertRecsOthers},
    };
    for (const GroupItems& g : groups) {
        menus_->setVisible(g.plain, !inUse);
        menus_->setVisible(g.your, inUse);
        menus_->setVisible(g.others, inUse);
    }
}

void MDI::setSoundItems(bool soundOff, bool soundLocked) {
    // The checks are set first. A locked sound setting then hides both items and the separator
    // just above Sound On.
    chooseSound(!soundOff);
    QAction* soundOn = menuItem(MenuItemId::ZOSoundOn);
    const QList<QAction*> items = menu(QStringLiteral("mnuZOMenu"))->actions();
    const qsizetype at = items.indexOf(soundOn);
    // at is -1 when Sound On is not in the menu and 0 when it is the first item; in both cases no
    // separator is touched.
    if (at > 0 && items[at - 1]->isSeparator()) items[at - 1]->setVisible(!soundLocked);
    soundOn->setVisible(!soundLocked);
    menuItem(MenuItemId::ZOSoundOff)->setVisible(!soundLocked);
}

void MDI::setTeacherMenuEnabled(bool enabled) {
    menuItem(QStringLiteral("mnuTOMenu"))->setEnabled(enabled);
}

void MDI::setTeacherReadOnly(bool readOnly) {
    // Each change item and its see-only twin.
    const std::pair<MenuItemId, MenuItemId> pairs[] = {
        {MenuItemId::TOzoNovice0, MenuItemId::TOzoNovice1}, {MenuItemId::TOzoExpert0, MenuItemId::TOzoExpert1},
        {MenuItemId::TOtrNovice0, MenuItemId::TOtrNovice1}, {MenuItemId::TOtrExpert0, MenuItemId::TOtrExpert1},
        {MenuItemId::TOsound0, MenuItemId::TOsound1},
    };
    // In read-only mode each change item is hidden and its see-only twin is shown; otherwise the
    // reverse.
    for (const auto& [change, see] : pairs) {
        menus_->setVisible(change, !readOnly);
        menus_->setVisible(see, readOnly);
    }
    menuItem(MenuItemId::TOnewtitle)->setEnabled(!readOnly);
    menuItem(MenuItemId::TOpasswords)->setEnabled(!readOnly);
}

void MDI::setTeacherListItemsEnabled(bool enabled) {
    menuItem(MenuItemId::TOchreclist)->setEnabled(enabled);
    menuItem(MenuItemId::TOeditsave)->setEnabled(enabled);
}

void MDI::uncheckTeacherItem() {
    check(checkedTOItem_, false);
    // Cleared so that a later checkTeacherItem does not uncheck an item that is no longer checked.
    checkedTOItem_ = nullptr;
}

void MDI::closeTeacherMenu() {
    uncheckTeacherItem();
    QAction* teacher = menuItem(QStringLiteral("mnuTOMenu"));
    teacher->setVisible(false);
    teacher->setEnabled(false);
    check(menuItem(MenuItemId::PTO), false);
}

void MDI::showWelcome() {
    if (bringForward(QStringLiteral("frmHello"))) return;
    ScreenRole role;
    role.closesWhenAnotherActivates = true;
    role.maximised = settings_.smallDisplay();
    addScreen(new frmHello(settings_), role);
}

// Rebuilt each time the menu is about to show. Windows are numbered in creation order from 1, for
// example "&1 Title", and the current one is checked.
void MDI::fillWindowMenu() {
    QMenu* windows = menu(QStringLiteral("mnuWindowMenu"));
    windows->clear();
    const QMdiSubWindow* current = workspace_->currentSubWindow();
    int number = 1;
    for (QMdiSubWindow* window : workspace_->subWindowList(QMdiArea::CreationOrder)) {
        QAction* a = windows->addAction(QStringLiteral("&%1 %2").arg(number++).arg(menuText(window->windowTitle())));
        a->setCheckable(true);
        a->setChecked(window == current);
        // A QPointer, so choosing the entry of a window that has closed since does nothing.
        QPointer<QMdiSubWindow> target(window);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) workspace_->setActiveSubWindow(target);
        });
    }
}

// ---------------------------------------------------------------- screens

void MDI::addScreen(QWidget* screen, const ScreenRole& role) {
    // With no control box the window shows only a title bar, without system buttons.
    const Qt::WindowFlags flags =
        role.controlBox ? Qt::WindowFlags{} : (Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* window = new ScreenWindow(nullptr, flags);
    // The content size is read before setWidget, and the frame is the window's size hint minus the
    // screen's. For example, a window hint of 420x330 with a screen hint of 400x300 gives a 20x30
    // frame, which is added to the content.
    const QSize content = screen->sizeHint().isValid() ? screen->sizeHint() : screen->size();
    window->setWidget(screen);
    window->setWindowTitle(screen->windowTitle());
    // The role is stored before the window is added, so any activation from here on finds it.
    roles_[window] = role;
    connect(window, &ScreenWindow::closed, this, [this](ScreenWindow* w) { forgetScreen(w); });
    // The window is forgotten on either signal; the second call finds nothing in roles_ and
    // returns.
    connect(window, &QObject::destroyed, this, [this](QObject* w) { forgetScreen(w); });
    connect(screen, &QWidget::windowTitleChanged, window, &QWidget::setWindowTitle);
    workspace_->addSubWindow(window, flags);
    // The child window's own Close would take Ctrl+W as well, and an ambiguous shortcut does nothing:
    // File > "&Close" keeps it.
    if (QMenu* system = window->systemMenu())
        for (QAction* a : system->actions())
            if (a->shortcut() == QKeySequence(QKeySequence::Close) ||
                a->shortcut() == QKeySequence(QStringLiteral("Ctrl+W")))
                a->setShortcut(QKeySequence());

    QSize frame = window->sizeHint();
    if (screen->sizeHint().isValid()) frame -= screen->sizeHint();
    window->resize(frame + content);

    if (role.maximised) {
        window->showMaximized();
    } else {
        PlaceScreen(window, settings_);
        window->show();
    }
    // Its first Resize comes with the Load; later ones come from the student.
    CentreOnce(window, settings_, screenKind(window));
    connect(window, &ScreenWindow::resized, this,
            [this](ScreenWindow* w) { CentreOnce(w, settings_, screenKind(w)); });
    workspace_->setActiveSubWindow(window);
    // A window opened while the program is not the active one is taken as active all the same.
    if (active_ != window) onSubWindowActivated(window);
    updateWindowBookkeeping();
}

void MDI::setScreenRole(QWidget* screen, const ScreenRole& role) {
    for (auto& [window, current] : roles_) {
        // Looks for the window holding this screen. A screen with no window is ignored, and the
        // new role takes effect at once only on the active window.
        if (static_cast<QMdiSubWindow*>(window)->widget() != screen) continue;
        current = role;
        if (window == active_) applyRole(active_);
        return;
    }
}

QWidget* MDI::findScreen(const QString& screenName) const {
    for (const auto& [window, role] : roles_) {
        QWidget* screen = static_cast<QMdiSubWindow*>(window)->widget();
        // The first window whose screen has this objectName, in the map's order.
        if (screen && screen->objectName() == screenName) return screen;
    }
    return nullptr;
}

bool MDI::bringForward(const QString& screenName) {
    QWidget* screen = findScreen(screenName);
    if (!screen) return false;
    for (auto& [window, role] : roles_) {
        auto* sub = static_cast<QMdiSubWindow*>(window);
        if (sub->widget() != screen) continue;
        if (sub->isMinimized()) sub->showNormal();
        workspace_->setActiveSubWindow(sub);
        // If activation brought no signal, for example because the program is not the active one,
        // the screen is activated here.
        if (active_ != sub) onSubWindowActivated(sub);
        screen->setFocus();
        return true;
    }
    return false;
}

QWidget* MDI::activeScreen() const {
    return active_ ? active_->widget() : nullptr;
}

void MDI::onSubWindowActivated(QMdiSubWindow* window) {
    auto* screen = qobject_cast<ScreenWindow*>(window);
    // A window that is null, not a ScreenWindow or not in roles_ counts as no screen: the previous
    // screen is deactivated and active_ becomes null.
    if (screen && roles_.find(screen) == roles_.end()) screen = nullptr;
    if (screen == active_) return;
    if (active_) {
        const auto it = roles_.find(active_);
        if (it != roles_.end())
            DeactivateScreen(it->second.menuItem ? menuItem(*it->second.menuItem) : nullptr);
        editTarget_ = nullptr;
    }
    active_ = screen;
    if (!active_) return;
    applyRole(active_);

    // Title and welcome screens give way to any other screen (a modal dialog is not a screen).
    QList<QMdiSubWindow*> giveWay;
    // The windows are collected first, because closing one reaches forgetScreen, which erases it
    // from roles_.
    for (const auto& [other, role] : roles_)
        if (other != active_ && role.closesWhenAnotherActivates)
            giveWay << static_cast<QMdiSubWindow*>(other);
    for (QMdiSubWindow* other : giveWay)
        other->close();
}

void MDI::applyRole(ScreenWindow* window) {
    const auto it = roles_.find(window);
    if (it == roles_.end()) return;
    // A copy, so the calls below work on values that stay valid even if these calls change roles_.
    const ScreenRole role = it->second;
    ActivateScreen(role.program, role.menuItem ? menuItem(*role.menuItem) : nullptr, role.commands);
    if (role.activated) role.activated();
}

void MDI::forgetScreen(QObject* window) {
    const auto it = roles_.find(window);
    if (it == roles_.end()) return;
    // Counted before the erase; ScreenClosed is given the count that includes this window.
    const int openBefore = static_cast<int>(roles_.size());
    if (active_ == window) {
        DeactivateScreen(it->second.menuItem ? menuItem(*it->second.menuItem) : nullptr);
        editTarget_ = nullptr;
        active_ = nullptr;
    }
    roles_.erase(it);
    // A closed window is deleted later; nothing of it concerns the main window any more.
    QObject::disconnect(window, nullptr, this, nullptr);
    ScreenClosed(openBefore);
}

void MDI::updateWindowBookkeeping() {
    const int loaded = openScreenCount() + 1;  // the main window counts as one
    // With two or more screens the Window menu is shown, and with one or more File Close is
    // enabled.
    if (loaded > 2) menuItem(QStringLiteral("mnuWindowMenu"))->setVisible(true);
    if (loaded >= 2) menuItem(MenuItemId::FileClose)->setEnabled(true);
}

// ---------------------------------------------------------------- activation protocol

void MDI::ActivateScreen(Program program, QAction* item, ScreenCommands* takesEdits) {
    if (program != Program::None) SwitchProgram(program);
    check(item, true);
    editTarget_ = takesEdits;
    // Only Grapher and Zoglets save work. Open also needs at least one saved work kind, and Save
    // needs an edit target.
    const bool savesWork = program == Program::Grapher || program == Program::Zoglets;
    menuItem(MenuItemId::FileOpen)->setEnabled(savesWork && !savedWork_->empty());
    menuItem(MenuItemId::FileSave)->setEnabled(savesWork && takesEdits != nullptr);
    setEditStates({});
}

void MDI::DeactivateScreen(QAction* item) {
    check(item, false);
    menuItem(MenuItemId::FileOpen)->setEnabled(false);
    menuItem(MenuItemId::FileSave)->setEnabled(false);
}

void MDI::ScreenClosed(int openBefore) {
    // openBefore + 1 <= 3 means at most one screen is left after this close, so the Window menu is
    // hidden again.
    if (openBefore + 1 <= 3) menuItem(QStringLiteral("mnuWindowMenu"))->setVisible(false);
    // With no child window left there is nothing for "&Close" to close.
    if (openBefore <= 1) menuItem(MenuItemId::FileClose)->setEnabled(false);
}

void MDI::SwitchProgram(Program program) {
    const ProgramNames* names = namesOf(program);
    if (!names) return;
    check(menuItem(names->item), true);
    QAction* programMenu = menuItem(QString::fromLatin1(names->menu));
    programMenu->setVisible(true);
    if (names->howToWrite)
        menuItem(*names->howToWrite)->setEnabled(true);
    else
        programMenu->setEnabled(false);  // Teacher Options opens it once access is granted

    // The new program's menu is shown first. The previous program's menu is hidden only when the
    // program changes, and currentProgram is updated last because the previous value is read
    // before it.
    const Program previous = settings_.currentProgram;
    const ProgramNames* old = namesOf(previous);
    if (old && previous != program) {
        if (old->howToWrite) menuItem(*old->howToWrite)->setEnabled(false);
        QAction* oldMenu = menuItem(QString::fromLatin1(old->menu));
        oldMenu->setVisible(false);
        if (!old->howToWrite) oldMenu->setEnabled(false);
        check(menuItem(old->item), false);
    }
    settings_.currentProgram = program;
}

// ---------------------------------------------------------------- main window

bool MDI::eventFilter(QObject* watched, QEvent* event) {
    // ShortcutOverride arrives before a shortcut fires. It counts only when it reaches the focused
    // widget of this window, or the window itself when nothing has the focus. A key bound to any
    // File or Edit item refreshes both menus, and the event is always passed on.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        const bool mine =
            widget && widget->window() == this && (widget == focus || (!focus && widget == this));
        if (mine) {
            const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
            bool fileOrEdit = false;
            for (const char* m : {"mnuFile", "mnuEdit"})
                for (const QAction* a : menu(QString::fromLatin1(m))->actions())
                    if (!a->shortcut().isEmpty() && a->shortcut() == key) fileOrEdit = true;
            if (fileOrEdit) {
                refreshFileMenu();
                refreshEditMenu();
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MDI::event(QEvent* event) {
    // With no widget focused the window itself gets the shortcut keys; the watched focus widgets get
    // them otherwise.
    if (event->type() == QEvent::ShortcutOverride && !QApplication::focusWidget()) eventFilter(this, event);
    return QMainWindow::event(event);
}

void MDI::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // This runs once, on the first change from maximised, minimised or full screen to the normal
    // state.
    if (event->type() != QEvent::WindowStateChange || normalSizeGiven_) return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    if (!(static_cast<QWindowStateChangeEvent*>(event)->oldState() &
          (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    normalSizeGiven_ = true;
    // The first normal window is 9630 x 7200 twips, centred on the display. The platform restores its
    // own normal geometry during the state change, so this is applied just after it.
    QTimer::singleShot(0, this, [this] {
        const DisplayMetrics& d = settings_.display();
        // For example, at 15 twips per pixel the outer size is 642x480.
        const QSize outer(9630 / d.twipsPerPixelX, 7200 / d.twipsPerPixelY);
        const QSize decoration = frameGeometry().size() - size();
        // resize sets the inner size, so the title bar and border are subtracted to make the outer
        // size come out right.
        resize(outer - decoration);
        if (const QScreen* s = screen()) {
            const QRect area = s->availableGeometry();
            move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
        }
    });
}

void MDI::closeActiveScreen() {
    QMdiSubWindow* window = workspace_->activeSubWindow();
    // With no active window, for example while the program is not active, the current one is
    // closed.
    if (!window) window = workspace_->currentSubWindow();
    if (window) window->close();
    if (openScreenCount() == 0) menuItem(MenuItemId::FileClose)->setEnabled(false);
}

void MDI::exitProgram() {
    close();
    QCoreApplication::quit();
}

void MDI::showAbout() {
    setEditStates({});
    // The About item is checked while the modal dialog runs, with Program::None so the program
    // menus stay as they are. Afterwards the screen still in front takes its role back, or it is
    // activated if it has changed.
    hourglass_.showBusy();
    frmAbout about(this);
    about.adjustSize();
    PlaceScreen(&about, workspace_, settings_);
    QAction* item = menuItem(MenuItemId::About);
    ActivateScreen(Program::None, item, nullptr);
    about.exec();
    DeactivateScreen(item);
    hourglass_.showIdle();
    // The screen that was active takes its menus back.
    QMdiSubWindow* current = workspace_->currentSubWindow();
    auto* screen = qobject_cast<ScreenWindow*>(current);
    if (screen && screen == active_)
        applyRole(active_);
    else if (current)
        onSubWindowActivated(current);
}

}  // namespace quorvane
