/*
 * Runs the Teacher Options screens: it creates each screen, hands it to the host as a window, and
 * closes the screen before it. Screens report where to go as a TeacherStep; follow() decides
 * between staying, closing, going back to the welcome screen, starting a replay, or opening the
 * next screen. show() marks the outgoing screen as leaving before its window closes, so the close
 * isn't taken as the teacher closing it. After a screen is added, its shown() step can move on
 * straight away. A window closed by its own button comes back through closedByWindow, one
 * event-loop turn later.
 */
#include "teacher/screens/TeacherFrame.h"

#include <QTimer>

#include "games/common/RecordReplays.h"
#include "teacher/VisitAccess.h"
#include "teacher/screens/CheckDiskPass.h"
#include "teacher/screens/ChooseListDisk.h"
#include "teacher/screens/ChoosePasswd.h"
#include "teacher/screens/ChooseRecList.h"
#include "teacher/screens/CreateRecFile.h"
#include "teacher/screens/DelayedDialogPage.h"
#include "teacher/screens/EditSave.h"
#include "teacher/screens/FriendorFoe.h"
#include "teacher/screens/IntroMakePasswd.h"
#include "teacher/screens/MakeNewList.h"
#include "teacher/screens/NewTitle.h"
#include "teacher/screens/OTMainMenu.h"
#include "teacher/screens/OTSeeRecs.h"
#include "teacher/screens/Passwds.h"
#include "teacher/screens/SoundSet.h"
#include "teacher/screens/TeacherPage.h"
#include "ui/ScreenHost.h"
#include "ui/SessionSettings.h"

namespace quorvane {

namespace {

// Uses the service's hasher when there is one, otherwise makes one that own keeps alive.
const PasswordHasher& hasherOf(const TeacherServices& services, std::unique_ptr<PasswordHasher>& own) {
    if (services.hasher) return *services.hasher;
    own = std::make_unique<PasswordHasher>();
    return *own;
}

}  // namespace

TeacherFrame::TeacherFrame(ScreenHost& host, const TeacherServices& services)
    : host_(host),
      services_(services),
      access_(services.files, services.clock, services.dialogs, host.busyPointer()),
      context_{access_, hasherOf(services_, ownHasher_), services.tones, host.busyPointer(),
               host.settings().records} {}

TeacherFrame::~TeacherFrame() = default;

void TeacherFrame::enter() {
    // The gateway replaces whatever Teacher Options screen is current.
    open(TeacherScreen::Gateway, current_);
}

void TeacherFrame::openItem(MenuItemId item) {
    // Each pair of items opens the same screen; items not listed do nothing.
    switch (item) {
        case MenuItemId::TOzoNovice0:
        case MenuItemId::TOzoNovice1:
            openRecords(RecordsSection::ZogletsNovice);
            return;
        case MenuItemId::TOzoExpert0:
        case MenuItemId::TOzoExpert1:
            openRecords(RecordsSection::ZogletsExpert);
            return;
        case MenuItemId::TOtrNovice0:
        case MenuItemId::TOtrNovice1:
            openRecords(RecordsSection::TrackerNovice);
            return;
        case MenuItemId::TOtrExpert0:
        case MenuItemId::TOtrExpert1:
            openRecords(RecordsSection::TrackerExpert);
            return;
        case MenuItemId::TOnewtitle:
            show(new NewTitle(*this), current_);
            return;
        case MenuItemId::TOpasswords:
            open(TeacherScreen::Passwds, current_);
            return;
        case MenuItemId::TOsound0:
        case MenuItemId::TOsound1:
            show(new SoundSet(*this), current_);
            return;
        case MenuItemId::TOcreaterecfile:
            show(new CreateRecFile(*this), current_);
            return;
        case MenuItemId::TOchreclist:
            show(new ChooseRecList(*this), current_);
            return;
        case MenuItemId::TOchrecdisk:
            show(makeChooseRecDisk(*this), current_);
            return;
        case MenuItemId::TOchlistfile:
            show(new ChooseListDisk(*this), current_);
            return;
        case MenuItemId::TOcreatelist:
            show(new MakeNewList(*this), current_);
            return;
        case MenuItemId::TOeditsave:
            open(TeacherScreen::EditSave, current_);
            return;
        case MenuItemId::TOconvertrecfile:
            show(makeConvertRecFile(*this), current_);
            return;
        case MenuItemId::TOconvertlistfile:
            show(makeConvertListFile(*this), current_);
            return;
        default:
            return;
    }
}

void TeacherFrame::openRecords(RecordsSection section) {
    show(new OTSeeRecs(*this, section), current_);
}

void TeacherFrame::follow(TeacherPage* from, TeacherStep step) {
    switch (step.next) {
        case TeacherScreen::Stay:
            return;
        case TeacherScreen::Close:
            // Once no screens are left, the Teacher Options menu is closed.
            closePage(from);
            nothingOpen();
            return;
        case TeacherScreen::Welcome:
            closePage(from);
            host_.closeTeacherMenu();
            host_.showWelcome();
            return;
        case TeacherScreen::ZogletsReplay:
        case TeacherScreen::TrackerReplay:
            replay(from, step.next);
            return;
        default:
            // The default also covers screens open() doesn't build, which leave the current screen
            // as it is.
            open(step.next, from, step.masterNowBlank);
            return;
    }
}

void TeacherFrame::closedByWindow(TeacherStep step) {
    // The window is still closing: the next screen opens once it has gone.
    QTimer::singleShot(0, this, [this, step] { follow(nullptr, step); });
}

void TeacherFrame::open(TeacherScreen screen, TeacherPage* from, bool masterNowBlank) {
    TeacherPage* page = nullptr;
    // Each case makes a new page, owned through the window the host gives it.
    switch (screen) {
        case TeacherScreen::Gateway:
            page = new CheckDiskPass(*this);
            break;
        case TeacherScreen::FriendorFoe:
            page = new FriendorFoe(*this, FriendorFoeModel::Kind::Entry);
            break;
        case TeacherScreen::FriendorFoeMaster:
            page = new FriendorFoe(*this, FriendorFoeModel::Kind::Master);
            break;
        case TeacherScreen::IntroMakePasswd:
            page = new IntroMakePasswd(*this);
            break;
        case TeacherScreen::ChoosePasswd:
            page = new ChoosePasswd(*this, PasswordKind::Regular);
            break;
        case TeacherScreen::ChooseMaster:
            page = new ChoosePasswd(*this, PasswordKind::Master);
            break;
        case TeacherScreen::Passwds:
            page = new Passwds(*this, masterNowBlank);
            break;
        case TeacherScreen::MainMenu:
            page = new OTMainMenu(*this);
            break;
        case TeacherScreen::EditSave:
            page = new EditSave(*this);
            break;
        default:
            return;
    }
    show(page, from);
}

void TeacherFrame::show(TeacherPage* page, TeacherPage* from) {
    // A null from means the current screen is replaced.
    TeacherPage* previous = from ? from : current_.data();
    // Marks the old page as leaving before its window closes, so its closeEvent doesn't call
    // closedByWindow again.
    if (previous) previous->setLeaving();
    current_ = page;

    ScreenRole role;
    role.program = Program::TeacherOptions;
    role.closesWhenAnotherActivates = true;
    role.controlBox = page->controlBox();
    role.maximised = host_.settings().smallDisplay();
    QPointer<TeacherPage> watched(page);
    // The QPointer stops a page that was already deleted from being used when its window is
    // activated later.
    role.activated = [this, watched] {
        if (!watched) return;
        host_.setTeacherReadOnly(context_.teacherFile().readOnly);
        host_.setTeacherMenuEnabled(watched->menuEnabled());
        host_.setTeacherListItemsEnabled(!context_.records.workingList.empty());
        watched->activated();
    };
    host_.addScreen(page, role);
    // The old window closes only after the new page has been added to the host.
    closePage(previous);
    // Closing the old window can end with the new page deleted, so it is checked before use.
    if (!watched) return;
    const TeacherStep step = page->shown();
    // A page whose opening step moves on (a refused check, for example) is followed at once; the
    // step is read before the check so a page that is gone after shown() isn't used.
    if (step.next != TeacherScreen::Stay && watched) follow(page, step);
}

void TeacherFrame::replay(TeacherPage* from, TeacherScreen screen) {
    auto* records = qobject_cast<OTSeeRecs*>(from);
    // Replays start only from a records screen and only when a replay service is available.
    if (!records || !services_.replays) return;
    const RecordsSection section = records->model().section();
    // At the end of the queue, or when a replay is cancelled, the records screen of the section opens
    // again, for a teacher who still has access.
    auto back = [this, section] {
        // Access is checked again when coming back, since the file may have changed while the
        // replay ran.
        const AccessAnswer access = checkVisitAccess(context_, AccessCheck::Regular);
        if (access != AccessAnswer::Allowed) {
            follow(nullptr, stepWithoutAccess(access));
            return;
        }
        openRecords(section);
    };
    // Marks the screen as leaving before the queue opens, so windows closing meanwhile don't
    // report it as closed by the teacher.
    records->setLeaving();
    const bool opened = screen == TeacherScreen::ZogletsReplay
                            ? services_.replays->openQueue(records->model().zogletsQueue(), section, back)
                            : services_.replays->openQueue(records->model().trackerQueue(), section, back);
    if (opened)
        closePage(records);
    else
        records->setLeaving(false);
}

void TeacherFrame::closePage(TeacherPage* page) {
    if (!page) return;
    // Set leaving first, so closing the window below doesn't come back here through closeEvent.
    page->setLeaving();
    QWidget* window = page->parentWidget();
    if (window && window->isVisible()) window->close();
    // current_ is cleared only when it points at the page being closed.
    if (current_ == page) current_ = nullptr;
}

void TeacherFrame::nothingOpen() {
    if (host_.openScreenCount() == 0) host_.closeTeacherMenu();
}

}  // namespace quorvane
