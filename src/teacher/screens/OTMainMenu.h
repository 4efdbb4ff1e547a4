#pragma once

#include "teacher/screens/TeacherPage.h"

namespace quorvane {

// OTMainMenu: the Teacher Options main screen ("Select from the menu bar at the top of the screen."),
// from which the teacher chooses in the Teacher Options menu. Opening it makes that menu usable,
// unchecks its items and sets its see-only items for a read-only file. Closing it ends the visit.
class OTMainMenu : public TeacherPage {
    Q_OBJECT

public:
    static constexpr const char* kSelect = "Select from the menu bar at the top of the screen.";

    explicit OTMainMenu(TeacherFrame& frame);

    TeacherStep shown() override;
    TeacherStep windowClosed() override { return goTo(TeacherScreen::Close); }
};

}  // namespace quorvane
