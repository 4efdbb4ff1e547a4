/*
 * Connects the Teacher Options menu items to one shared TeacherFrame. The program item enters the
 * frame, and each item in kTeacherItems asks the same frame to open the screen for that item, so
 * every screen opened this way goes through one frame.
 */
#include "teacher/screens/TeacherRegistration.h"

#include <memory>

#include "teacher/screens/TeacherFrame.h"
#include "ui/ScreenHost.h"

namespace quorvane {

namespace {

// The items passed to TeacherFrame::openItem; a Teacher Options item left out of this list gets no
// opener and does nothing when chosen.
constexpr MenuItemId kTeacherItems[] = {
    MenuItemId::TOzoNovice0,      MenuItemId::TOzoNovice1,       MenuItemId::TOzoExpert0,
    MenuItemId::TOzoExpert1,      MenuItemId::TOtrNovice0,       MenuItemId::TOtrNovice1,
    MenuItemId::TOtrExpert0,      MenuItemId::TOtrExpert1,       MenuItemId::TOnewtitle,
    MenuItemId::TOpasswords,      MenuItemId::TOsound0,          MenuItemId::TOsound1,
    MenuItemId::TOcreaterecfile,  MenuItemId::TOchreclist,       MenuItemId::TOchrecdisk,
    MenuItemId::TOchlistfile,     MenuItemId::TOcreatelist,      MenuItemId::TOeditsave,
    MenuItemId::TOconvertrecfile, MenuItemId::TOconvertlistfile,
};

}  // namespace

void RegisterTeacherOptions(ScreenHost& host, const TeacherServices& services) {
    // The openers share the frame; it lives as long as they do (as long as the main window).
    auto frame = std::make_shared<TeacherFrame>(host, services);
    // The program item enters the frame rather than opening an item, and it does not use the
    // choice it is handed.
    host.setItemOpener(MenuItemId::PTO, [frame](const MenuChoice&) { frame->enter(); });
    for (MenuItemId item : kTeacherItems)
        host.setItemOpener(item, [frame](const MenuChoice& choice) { frame->openItem(choice.item); });
}

}  // namespace quorvane
