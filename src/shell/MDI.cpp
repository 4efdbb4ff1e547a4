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
#include "shell/BusyPointer.h"
#include "shell/HourglassPointer.h"
#include "shell/MenuTables.h"
#include "shell/ScreenCommands.h"
#include "shell/ScreenPlacement.h"
#include "shell/ScreenWindow.h"
#include "shell/SeededRandom.h"
#include "shell/TitleScreen.h"
#include "shell/frmAbout.h"
#include "shell/frmHello.h"

namespace quorvane {

namespace {

struct ProgramNames {
    Program program;
    const char* item;        // its Programs menu item
    const char* menu;        // its own menu
    const char* howToWrite;  // its "How to Write Equations" item; null for Teacher Options
};

constexpr ProgramNames kPrograms[] = {
    {Program::Grapher, "mnuPEG", "mnuEGMenu", "mnuEGHowtoWrite"},
    {Program::Practice, "mnuPLQ", "mnuLQMenu", "mnuLQHowtoWrite"},
    {Program::Zoglets, "mnuPZO", "mnuZOMenu", "mnuZOHowtoWrite"},
    {Program::Tracker, "mnuPTR", "mnuTRMenu", "mnuTRHowtoWrite"},
    {Program::TeacherOptions, "mnuPTO", "mnuTOMenu", nullptr},
};

const ProgramNames* namesOf(Program program) {
    for (const auto& names : kPrograms)
        if (names.program == program) return &names;
    return nullptr;
}

// An item shows a check mark only while it is checked; unchecked items show no empty box either.
void check(QAction* item, bool on) {
    if (!item) return;
    if (on) {
        item->setCheckable(true);
        item->setChecked(true);
    } else {
        item->setChecked(false);
        item->setCheckable(false);
    }
}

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
    // Shortcut keys of the File and Edit items must see the states the menus would show when opened.
    qApp->installEventFilter(this);

    setSoundItems(!settings_.soundOn, false);
    // A new sequence of boards and targets every run.
    settings_.setRandom(
        std::make_unique<SeededRandom>(static_cast<std::uint64_t>(services_.clock.millisecondsSinceEpoch())));
}

MDI::~MDI() {
    qApp->removeEventFilter(this);
    // The child windows go with the workspace after this destructor has run; their signals must not
    // reach it any more.
    QObject::disconnect(workspace_, nullptr, this, nullptr);
    for (auto& [window, role] : roles_)
        QObject::disconnect(window, nullptr, this, nullptr);
    roles_.clear();
    active_ = nullptr;
    editTarget_ = nullptr;
}

bool MDI::start(const StartUpCommand& command) {
    BusyScope busy;
    ScreenRole role;
    role.closesWhenAnotherActivates = true;
    role.maximised = settings_.smallDisplay();
    auto* hello = new frmHello(settings_);
    addScreen(hello, role);

    HourglassPointer hourglass;
    RecordsAccess access(services_.files, services_.clock, services_.dialogs, hourglass);
    if (!hello->loadRecords(access, hourglass, command, settings_.records)) return false;
    applyRecordsContext();
    return true;
}

void MDI::restoreRecordsContext(Program program) {
    SessionRecords& records = settings_.records;
    records.restoreStartUpContext();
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
    for (const MenuRow& row : mainMenuTables()) {
        QMenu* m = menuBar()->addMenu(QString::fromStdString(row.caption));
        m->setObjectName(QString::fromStdString(row.name));
        m->menuAction()->setVisible(row.visible);
        m->menuAction()->setEnabled(row.enabled);
        menus_.insert(m->objectName(), m);
        for (const MenuItemRow& itemRow : row.items) {
            if (itemRow.isSeparator()) {
                m->addSeparator();
                continue;
            }
            QAction* a = m->addAction(QString::fromStdString(itemRow.caption));
            a->setObjectName(QString::fromStdString(itemRow.name));
            if (!itemRow.shortcut.empty())
                a->setShortcut(
                    QKeySequence(QString::fromStdString(itemRow.shortcut), QKeySequence::PortableText));
            check(a, itemRow.checked);
            a->setEnabled(itemRow.enabled);
            a->setVisible(itemRow.visible);
            items_.insert(a->objectName(), a);
        }
    }
    connect(menus_.value(QStringLiteral("mnuFile")), &QMenu::aboutToShow, this, &MDI::refreshFileMenu);
    connect(menus_.value(QStringLiteral("mnuEdit")), &QMenu::aboutToShow, this, &MDI::refreshEditMenu);
    connect(menus_.value(QStringLiteral("mnuWindowMenu")), &QMenu::aboutToShow, this, &MDI::fillWindowMenu);
}

void MDI::onItem(QAction* item, const std::function<void()>& action) {
    if (!item) return;
    connect(item, &QAction::triggered, this, [item, action] {
        // Qt unchecks a checked item when it is chosen; here the commands alone set the checks.
        if (item->isCheckable()) check(item, true);
        action();
    });
}

void MDI::connectItems() {
    auto on = [this](const char* name, std::function<void()> action) { onItem(menuItem(name), action); };
    auto opens = [this](const char* name, const char* opener, std::function<void()> handOver = {}) {
        const QString openerName = QString::fromLatin1(opener);
        onItem(menuItem(name), [this, openerName, handOver] {
            if (handOver) handOver();
            runOpener(openerName);
        });
    };

    on("mnuFileOpen", [this] { openSavedWork(); });
    on("mnuFileSave", [this] { routeSave(); });
    on("mnuFileClose", [this] { closeActiveScreen(); });
    on("mnuFileExit", [this] { exitProgram(); });

    on("mnuEditUndo", [this] { routeUndo(); });
    for (int i = 0; i < 4; ++i)
        onItem(menuItem(QStringLiteral("mnuEditItem(%1)").arg(i)), [this, i] { routeEditItem(i); });

    on("mnuPEG", [this] { chooseProgram(Program::Grapher); });
    on("mnuPLQ", [this] { chooseProgram(Program::Practice); });
    on("mnuPZO", [this] { chooseProgram(Program::Zoglets); });
    on("mnuPTR", [this] { chooseProgram(Program::Tracker); });
    on("mnuPTO", [this] { chooseProgram(Program::TeacherOptions); });
    on("mnuAbout", [this] { showAbout(); });

    // Vivadada Derared
    opens("mnuEGHowtoWrite", "mnuEGHowtoWrite");
    opens("mnuEGInstruct", "mnuEGInstruct");
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("mnuEGGrid(%1)").arg(i);
        onItem(menuItem(name), [this, i, name] {
            settings_.gridNumber = i + 1;
            runOpener(name);
        });
    }
    on("mnuEGShowEq", [this] { chooseShowEquations(true); });
    on("mnuEGHideEq", [this] { chooseShowEquations(false); });

    // Duvadi & Duvidedev Ivurud
    opens("mnuLQHowtoWrite", "mnuLQHowtoWrite");
    opens("mnuLQSeeInstructions", "mnuLQSeeInstructions");
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("mnuLQPractice(%1)").arg(i);
        onItem(menuItem(name), [this, i, name] {
            settings_.practiceType = i + 1;
            runOpener(name);
        });
    }
    opens("mnuLQMixedGraphs", "mnuLQMixedGraphs");

    // Zoglets
    // The records items show the games' Records file ("Other Groups" lets its screen choose another).
    auto section = [this](RecordsSection s) {
        return [this, s] {
            settings_.recordsSection = s;
            settings_.records.showGamesFile();
        };
    };
    opens("mnuZOHowtoWrite", "mnuZOHowtoWrite");
    opens("mnuZONoviceRules", "mnuZONoviceRules");
    opens("mnuZONoviceStart", "mnuZONoviceStart", [this] { settings_.zogletsLevel = 0; });
    opens("mnuZONoviceRecs", "mnuZONoviceRecs", section(RecordsSection::ZogletsNovice));
    opens("mnuZONoviceRecsYour", "mnuZONoviceRecs", section(RecordsSection::ZogletsNovice));
    opens("mnuZONoviceRecsOthers", "mnuZONoviceRecsOthers", section(RecordsSection::ZogletsNovice));
    opens("mnuZOExpertRules", "mnuZOExpertRules");
    opens("mnuZOExpertStart", "mnuZOExpertStart", [this] { settings_.zogletsLevel = 1; });
    opens("mnuZOExpertRecs", "mnuZOExpertRecs", section(RecordsSection::ZogletsExpert));
    opens("mnuZOExpertRecsYour", "mnuZOExpertRecs", section(RecordsSection::ZogletsExpert));
    opens("mnuZOExpertRecsOthers", "mnuZOExpertRecsOthers", section(RecordsSection::ZogletsExpert));
    on("mnuZOSoundOn", [this] { chooseSound(true); });
    on("mnuZOSoundOff", [this] { chooseSound(false); });

    // Tracker
    opens("mnuTRHowtoWrite", "mnuTRHowtoWrite");
    opens("mnuTRSeeInstructions", "mnuTRSeeInstructions");
    opens("mnuTRPractice", "mnuTRPractice");
    opens("mnuTRNoviceStart", "mnuTRNoviceStart", [this] { settings_.trackerGameKind = 2; });
    opens("mnuTRNoviceRecs", "mnuTRNoviceRecs", section(RecordsSection::TrackerNovice));
    opens("mnuTRNoviceRecsYour", "mnuTRNoviceRecs", section(RecordsSection::TrackerNovice));
    opens("mnuTRNoviceRecsOthers", "mnuTRNoviceRecsOthers", section(RecordsSection::TrackerNovice));
    opens("mnuTRExpertStart", "mnuTRExpertStart");
    opens("mnuTRExpertRecs", "mnuTRExpertRecs", section(RecordsSection::TrackerExpert));
    opens("mnuTRExpertRecsYour", "mnuTRExpertRecs", section(RecordsSection::TrackerExpert));
    opens("mnuTRExpertRecsOthers", "mnuTRExpertRecsOthers", section(RecordsSection::TrackerExpert));

    // Teacher Options: every item becomes the checked one before it opens its screen.
    const QMenu* teacher = menu(QStringLiteral("mnuTOMenu"));
    for (QAction* item : teacher->actions()) {
        if (item->isSeparator()) continue;
        const QString name = item->objectName();
        onItem(item, [this, item, name] {
            checkTeacherItem(item);
            runOpener(name);
        });
    }
}

QAction* MDI::menuItem(const QString& name) const {
    if (QAction* item = items_.value(name)) return item;
    if (QMenu* m = menus_.value(name)) return m->menuAction();
    return nullptr;
}

QMenu* MDI::menu(const QString& name) const {
    return menus_.value(name);
}

void MDI::setItemOpener(const QString& itemName, std::function<void()> opener) {
    openers_.insert(itemName, std::move(opener));
}

void MDI::setBeforeProgramChosen(std::function<void(Program)> hook) {
    beforeProgramChosen_ = std::move(hook);
}

void MDI::setSavedWorkKind(Program program, SavedWorkKind kind) {
    savedWorkKinds_[program] = std::move(kind);
}

void MDI::runOpener(const QString& itemName) {
    const auto it = openers_.constFind(itemName);
    if (it == openers_.constEnd() || !*it) return;
    BusyScope busy;
    (*it)();
    updateWindowBookkeeping();
}

void MDI::checkTeacherItem(QAction* item) {
    check(checkedTOItem_, false);
    check(item, true);
    checkedTOItem_ = item;
}

void MDI::chooseProgram(Program program) {
    if (program == Program::None) return;
    restoreRecordsContext(program);
    if (beforeProgramChosen_) beforeProgramChosen_(program);
    SwitchProgram(program);
    if (program == Program::TeacherOptions) {
        check(checkedTOItem_, false);
        runOpener(QStringLiteral("mnuPTO"));
        return;
    }
    openTitleScreen(program);
}

void MDI::openTitleScreen(Program program) {
    if (bringForward(TitleScreen::screenName(program))) return;
    auto* screen = new TitleScreen(program, settings_);
    ScreenRole role;
    role.program = program;
    role.menuItem = menuItem(QString::fromLatin1(namesOf(program)->item));
    role.closesWhenAnotherActivates = true;
    role.controlBox = program != Program::Zoglets;
    addScreen(screen, role);
    screen->setFocus();
}

void MDI::chooseShowEquations(bool shown) {
    settings_.showEquations = shown;
    check(menuItem(QStringLiteral("mnuEGShowEq")), shown);
    check(menuItem(QStringLiteral("mnuEGHideEq")), !shown);
    if (editTarget_) editTarget_->showEquations(shown);
}

void MDI::chooseSound(bool on) {
    settings_.soundOn = on;
    check(menuItem(QStringLiteral("mnuZOSoundOn")), on);
    check(menuItem(QStringLiteral("mnuZOSoundOff")), !on);
}

void MDI::setGroupsInUse(bool inUse) {
    settings_.groupsInUse = inUse;
    for (const char* plain : {"mnuZONoviceRecs", "mnuZOExpertRecs", "mnuTRNoviceRecs", "mnuTRExpertRecs"}) {
        const QString name = QString::fromLatin1(plain);
        menuItem(name)->setVisible(!inUse);
        menuItem(name + QStringLiteral("Your"))->setVisible(inUse);
        menuItem(name + QStringLiteral("Others"))->setVisible(inUse);
    }
}

void MDI::setSoundItems(bool soundOff, bool soundLocked) {
    chooseSound(!soundOff);
    QAction* soundOn = menuItem(QStringLiteral("mnuZOSoundOn"));
    const QList<QAction*> items = menu(QStringLiteral("mnuZOMenu"))->actions();
    const qsizetype at = items.indexOf(soundOn);
    if (at > 0 && items[at - 1]->isSeparator()) items[at - 1]->setVisible(!soundLocked);
    soundOn->setVisible(!soundLocked);
    menuItem(QStringLiteral("mnuZOSoundOff"))->setVisible(!soundLocked);
}

void MDI::setTeacherMenuEnabled(bool enabled) {
    menuItem(QStringLiteral("mnuTOMenu"))->setEnabled(enabled);
}

void MDI::setTeacherReadOnly(bool readOnly) {
    for (const char* pair :
         {"mnuTOzoNovice", "mnuTOzoExpert", "mnuTOtrNovice", "mnuTOtrExpert", "mnuTOsound"}) {
        const QString name = QString::fromLatin1(pair);
        menuItem(name + QStringLiteral("(0)"))->setVisible(!readOnly);
        menuItem(name + QStringLiteral("(1)"))->setVisible(readOnly);
    }
    menuItem(QStringLiteral("mnuTOnewtitle"))->setEnabled(!readOnly);
    menuItem(QStringLiteral("mnuTOpasswords"))->setEnabled(!readOnly);
}

void MDI::fillWindowMenu() {
    QMenu* windows = menu(QStringLiteral("mnuWindowMenu"));
    windows->clear();
    const QMdiSubWindow* current = workspace_->currentSubWindow();
    int number = 1;
    for (QMdiSubWindow* window : workspace_->subWindowList(QMdiArea::CreationOrder)) {
        QAction* a = windows->addAction(QStringLiteral("&%1 %2").arg(number++).arg(window->windowTitle()));
        a->setCheckable(true);
        a->setChecked(window == current);
        QPointer<QMdiSubWindow> target(window);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) workspace_->setActiveSubWindow(target);
        });
    }
}

// ---------------------------------------------------------------- screens

QMdiSubWindow* MDI::addScreen(QWidget* screen, const ScreenRole& role) {
    const Qt::WindowFlags flags =
        role.controlBox ? Qt::WindowFlags{} : (Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* window = new ScreenWindow(nullptr, flags);
    const QSize content = screen->sizeHint().isValid() ? screen->sizeHint() : screen->size();
    window->setWidget(screen);
    window->setWindowTitle(screen->windowTitle());
    roles_[window] = role;
    connect(window, &ScreenWindow::closed, this, [this](ScreenWindow* w) { forgetScreen(w); });
    connect(window, &QObject::destroyed, this, [this](QObject* w) { forgetScreen(w); });
    connect(screen, &QWidget::windowTitleChanged, window, &QWidget::setWindowTitle);
    workspace_->addSubWindow(window, flags);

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
    return window;
}

void MDI::setScreenRole(QWidget* screen, const ScreenRole& role) {
    for (auto& [window, current] : roles_) {
        if (static_cast<QMdiSubWindow*>(window)->widget() != screen) continue;
        current = role;
        if (window == active_) applyRole(active_);
        return;
    }
}

QWidget* MDI::findScreen(const QString& screenName) const {
    for (const auto& [window, role] : roles_) {
        QWidget* screen = static_cast<QMdiSubWindow*>(window)->widget();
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
    if (screen && roles_.find(screen) == roles_.end()) screen = nullptr;
    if (screen == active_) return;
    if (active_) {
        const auto it = roles_.find(active_);
        if (it != roles_.end()) DeactivateScreen(it->second.menuItem);
        editTarget_ = nullptr;
    }
    active_ = screen;
    if (!active_) return;
    applyRole(active_);

    // Title and welcome screens give way to any other screen (a modal dialog is not a screen).
    QList<QMdiSubWindow*> giveWay;
    for (const auto& [other, role] : roles_)
        if (other != active_ && role.closesWhenAnotherActivates)
            giveWay << static_cast<QMdiSubWindow*>(other);
    for (QMdiSubWindow* other : giveWay)
        other->close();
}

void MDI::applyRole(ScreenWindow* window) {
    const auto it = roles_.find(window);
    if (it == roles_.end()) return;
    const ScreenRole role = it->second;
    ActivateScreen(role.program, role.menuItem, role.commands);
}

void MDI::forgetScreen(QObject* window) {
    const auto it = roles_.find(window);
    if (it == roles_.end()) return;
    const int openBefore = static_cast<int>(roles_.size());
    if (active_ == window) {
        DeactivateScreen(it->second.menuItem);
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
    if (loaded > 2) menuItem(QStringLiteral("mnuWindowMenu"))->setVisible(true);
    if (loaded >= 2) menuItem(QStringLiteral("mnuFileClose"))->setEnabled(true);
}

// ---------------------------------------------------------------- activation protocol

void MDI::ActivateScreen(Program program, QAction* item, ScreenCommands* takesEdits) {
    if (program != Program::None) SwitchProgram(program);
    check(item, true);
    editTarget_ = takesEdits;
    const bool savesWork = program == Program::Grapher || program == Program::Zoglets;
    menuItem(QStringLiteral("mnuFileOpen"))->setEnabled(savesWork && !savedWorkKinds_.empty());
    menuItem(QStringLiteral("mnuFileSave"))->setEnabled(savesWork && takesEdits != nullptr);
    setEditStates(false, false, false, false, false);
}

void MDI::DeactivateScreen(QAction* item) {
    check(item, false);
    menuItem(QStringLiteral("mnuFileOpen"))->setEnabled(false);
    menuItem(QStringLiteral("mnuFileSave"))->setEnabled(false);
}

void MDI::ScreenClosed(int openBefore) {
    if (openBefore + 1 <= 3) menuItem(QStringLiteral("mnuWindowMenu"))->setVisible(false);
    // With no child window left there is nothing for "&Close" to close.
    if (openBefore <= 1) menuItem(QStringLiteral("mnuFileClose"))->setEnabled(false);
}

void MDI::SwitchProgram(Program program) {
    const ProgramNames* names = namesOf(program);
    if (!names) return;
    check(menuItem(QString::fromLatin1(names->item)), true);
    QAction* programMenu = menuItem(QString::fromLatin1(names->menu));
    programMenu->setVisible(true);
    if (names->howToWrite)
        menuItem(QString::fromLatin1(names->howToWrite))->setEnabled(true);
    else
        programMenu->setEnabled(false);  // Teacher Options opens it once access is granted

    const Program previous = settings_.currentProgram;
    const ProgramNames* old = namesOf(previous);
    if (old && previous != program) {
        if (old->howToWrite) menuItem(QString::fromLatin1(old->howToWrite))->setEnabled(false);
        QAction* oldMenu = menuItem(QString::fromLatin1(old->menu));
        oldMenu->setVisible(false);
        if (!old->howToWrite) oldMenu->setEnabled(false);
        check(menuItem(QString::fromLatin1(old->item)), false);
    }
    settings_.currentProgram = program;
}

// ---------------------------------------------------------------- main window

bool MDI::eventFilter(QObject* watched, QEvent* event) {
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

void MDI::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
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
        const QSize outer(9630 / d.twipsPerPixelX, 7200 / d.twipsPerPixelY);
        const QSize decoration = frameGeometry().size() - size();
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
    if (!window) window = workspace_->currentSubWindow();
    if (window) window->close();
    if (openScreenCount() == 0) menuItem(QStringLiteral("mnuFileClose"))->setEnabled(false);
}

void MDI::exitProgram() {
    close();
    QCoreApplication::quit();
}

void MDI::showAbout() {
    setEditStates(false, false, false, false, false);
    ShowBusy();
    frmAbout about(this);
    about.adjustSize();
    PlaceScreen(&about, workspace_, settings_);
    QAction* item = menuItem(QStringLiteral("mnuAbout"));
    ActivateScreen(Program::None, item, nullptr);
    about.exec();
    DeactivateScreen(item);
    ShowIdle();
    // The screen that was active takes its menus back.
    QMdiSubWindow* current = workspace_->currentSubWindow();
    auto* screen = qobject_cast<ScreenWindow*>(current);
    if (screen && screen == active_)
        applyRole(active_);
    else if (current)
        onSubWindowActivated(current);
}

}  // namespace quorvane
